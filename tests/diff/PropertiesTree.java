// Reads each properties file named on the command line with the platform's
// own Properties (UTF-8) and prints one JSON line per file: a list of
// [key, value] pairs, or {"error": message}.

import java.io.InputStreamReader;
import java.io.Reader;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.Properties;

public class PropertiesTree {
  static String quote(String s) {
    StringBuilder b = new StringBuilder("\"");
    for (int i = 0; i < s.length(); i++) {
      char c = s.charAt(i);
      if (c == '"' || c == '\\') {
        b.append('\\').append(c);
      } else if (c < 0x20 || c > 0x7e) {
        b.append(String.format("\\u%04x", (int) c));
      } else {
        b.append(c);
      }
    }
    return b.append('"').toString();
  }

  public static void main(String[] args) throws Exception {
    StringBuilder out = new StringBuilder();
    for (String name : args) {
      Properties p = new Properties();
      try (Reader r = new InputStreamReader(Files.newInputStream(Path.of(name)),
               StandardCharsets.UTF_8)) {
        p.load(r);
      } catch (IllegalArgumentException e) {
        out.append("{\"error\": ").append(quote(String.valueOf(e.getMessage()))).append("}\n");
        continue;
      }
      StringBuilder line = new StringBuilder("[");
      for (String key : p.stringPropertyNames()) {
        if (line.length() > 1) {
          line.append(", ");
        }
        line.append('[').append(quote(key)).append(", ").append(quote(p.getProperty(key))).append(']');
      }
      out.append(line).append("]\n");
    }
    System.out.print(out);
  }
}
