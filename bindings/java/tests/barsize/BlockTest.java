package barsize;

import static org.junit.jupiter.api.Assertions.assertArrayEquals;
import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertThrows;
import static org.junit.jupiter.api.Assertions.assertTrue;

import com.sun.jna.Pointer;
import java.nio.file.Files;
import java.nio.file.Paths;
import java.util.ArrayList;
import java.util.List;
import java.util.concurrent.ExecutorService;
import java.util.concurrent.Executors;
import java.util.concurrent.Future;
import org.junit.jupiter.api.AfterEach;
import org.junit.jupiter.api.Test;

/** The caller-owned block: freed exactly once, also when the copy fails; memory flat over
 *  many large symbols and growing when the frees are skipped; calls from many threads. */
class BlockTest {
    /** Counts the frees; fails the copy or skips the free when asked to. */
    static final class CountingBlocks extends Blocks {
        int freed;
        boolean failCopy;
        boolean skipFree;

        @Override
        byte[] copy(NativeMethods library, Pointer block, int size) {
            if (failCopy) {
                throw new IllegalStateException("copy failed");
            }
            return super.copy(library, block, size);
        }

        @Override
        void free(NativeMethods library, Pointer block) {
            ++freed;
            if (!skipFree) {
                super.free(library, block);
            }
        }
    }

    private final Blocks real = Barsize.blocks;

    @AfterEach
    void restoreTheBlockFunctions() {
        Barsize.blocks = real;
    }

    @Test
    void theBlockIsFreedExactlyOnceAlsoWhenCopyingFails() {
        CountingBlocks blocks = new CountingBlocks();
        Barsize.blocks = blocks;
        blocks.failCopy = true;
        assertThrows(IllegalStateException.class, () -> Barsize.qr("12345"));
        assertEquals(1, blocks.freed, "frees after a failed copy");
        blocks.failCopy = false;
        Barsize.qr("12345");
        assertEquals(2, blocks.freed, "frees after a symbol");
        assertThrows(BarsizeException.class, () -> Barsize.qr(""));
        assertEquals(2, blocks.freed, "a refusal leaves no block to free");
    }

    private static long residentKib() throws Exception {
        return Long.parseLong(Files.readString(Paths.get("/proc/self/statm")).split(" ")[1]) * 4;
    }

    private static long growthOver(int calls, byte[] data) throws Exception {
        System.gc();
        long before = residentKib();
        for (int i = 0; i < calls; ++i) {
            Barsize.qr(data, 1, QrLevel.L);
        }
        System.gc();
        return residentKib() - before;
    }

    @Test
    void memoryStaysFlatOverManyLargeSymbolsAndGrowsWithoutTheFrees() throws Exception {
        byte[] data = "7".repeat(7000).getBytes(); // version 40: 177 rows of 80 bytes, 14 KiB a block
        growthOver(1500, data); // warm up: the JIT, JNA's caches, the allocator's arenas
        long flat = growthOver(3000, data);
        CountingBlocks leaking = new CountingBlocks();
        leaking.skipFree = true;
        Barsize.blocks = leaking;
        long leaked = growthOver(3000, data);
        System.out.println("resident memory over 3000 QR Codes of 7000 digits: " + flat
                           + " KiB with the frees, " + leaked + " KiB without");
        assertTrue(flat < 8 * 1024, "grew by " + flat + " KiB over 3000 calls (a leak holds 41 MiB)");
        assertTrue(leaked > 30 * 1024, "without the frees it grew by only " + leaked + " KiB");
    }

    @Test
    void callsFromManyThreadsGiveTheSameSymbols() throws Exception {
        List<String> data = new ArrayList<>();
        for (int i = 0; i < 16; ++i) {
            data.add("https://example.com/receipt/" + i * 7919);
        }
        List<byte[]> want = new ArrayList<>();
        for (String d : data) {
            want.add(Barsize.qr(d, 2).getRaster());
        }
        ExecutorService pool = Executors.newFixedThreadPool(4);
        try {
            List<Future<?>> done = new ArrayList<>();
            for (int t = 0; t < 4; ++t) {
                final int offset = t;
                done.add(pool.submit(() -> {
                    for (int i = 0; i < 200; ++i) {
                        int k = (i + offset) % data.size();
                        assertArrayEquals(want.get(k), Barsize.qr(data.get(k), 2).getRaster());
                        assertEquals(0, Barsize.linearWidth("{BHello", Symbology.CODE128, 2, 0, 0, Measure.TEXT));
                        Barsize.pdf417(data.get(k));
                    }
                    return null;
                }));
            }
            for (Future<?> f : done) {
                f.get();
            }
        } finally {
            pool.shutdown();
        }
    }
}
