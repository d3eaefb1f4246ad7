// A caller of the jar alone: a QR Code's size and picture, a linear symbol's
// width, and a refusal.
//   javac -cp barsize-1.0.0.jar Sample.java
//   java -cp barsize-1.0.0.jar:/usr/share/java/jna.jar:. Sample
import barsize.Barsize;
import barsize.BarsizeException;
import barsize.QrLevel;
import barsize.Symbol;
import barsize.Symbology;
import java.io.File;
import javax.imageio.ImageIO;

public class Sample {
    public static void main(String[] args) throws Exception {
        Symbol qr = Barsize.qr("https://example.com/receipt/12345", 4, QrLevel.M);
        System.out.println("QR Code: " + qr.getWidth() + " x " + qr.getHeight() + " dots");
        ImageIO.write(qr.toImage(), "png", new File("sample-qr.png"));
        System.out.println("Code 128: " + Barsize.linearWidth("{BHello", Symbology.CODE128) + " dots");
        try {
            Barsize.linearWidth("1234", Symbology.UPC_E);
        } catch (BarsizeException e) {
            System.out.println("refused: " + e.getName() + " (" + e.getCode() + "): " + e.getText());
        }
    }
}
