/** barsize: how large a barcode prints, in printer dots, and for 2D symbols the raster. */
module barsize {
    requires transitive com.sun.jna;
    requires transitive java.desktop;

    exports barsize;
    // JNA reads and writes the records' fields by reflection.
    opens barsize to com.sun.jna;
}
