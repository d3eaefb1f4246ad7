# The Linux packages, made by CPack from what `cmake --install` installs:
# barsize_VERSION_ARCH.deb and barsize-VERSION-linux-ARCH.tar.gz. packaging/dist.sh
# configures with CMAKE_INSTALL_PREFIX=/usr and runs cpack with
# SOURCE_DATE_EPOCH set, which fixes every time stamp inside both.
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE ${PROJECT_SOURCE_DIR}/CHANGELOG.md
  DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_PACKAGE_NAME barsize)
set(CPACK_PACKAGE_VENDOR "The barsize developers")
set(CPACK_PACKAGE_CONTACT "The barsize developers <barsize@example.invalid>")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
  "How wide a barcode prints in printer dots, and the raster of 2D symbols")
set(CPACK_PACKAGE_DESCRIPTION
  "A small C library (libbarsize) and the barsize command-line tool: the width of
a linear barcode in printer dots, and for PDF417, QR Code and stacked GS1
DataBar the printed size and one-bit raster.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGE_HOMEPAGE_URL "https://example.invalid/barsize")
set(CPACK_STRIP_FILES ON)   # the tool too: the library is already without debug information
set(CPACK_SOURCE_IGNORE_FILES "/\\\\.git/;/build[^/]*/;/dist/;/node_modules/")

if(CMAKE_SYSTEM_PROCESSOR MATCHES "x86_64|AMD64|amd64")
  set(BARSIZE_PACKAGE_ARCH x86_64)
else()
  set(BARSIZE_PACKAGE_ARCH ${CMAKE_SYSTEM_PROCESSOR})
endif()
set(CPACK_GENERATOR "DEB;TGZ")
set(CPACK_PACKAGE_FILE_NAME barsize-${PROJECT_VERSION}-linux-${BARSIZE_PACKAGE_ARCH})
set(CPACK_ARCHIVE_COMPONENT_INSTALL OFF)
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION libs)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)   # Depends: from the libraries the files link
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${CPACK_PACKAGE_HOMEPAGE_URL})
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/packaging_times.cmake)
include(CPack)
