package jp.vellomarine.pomupiku;

// The activity's static methods as the native core calls them, each writing its call to a log that the test
// reads back. trackEvent is left out on purpose: the core must find it missing and go on.
public class ZorvikJP {
  static final StringBuilder calls = new StringBuilder();

  static void note(String call) {
    synchronized (calls) {
      calls.append(call).append('\n');
    }
  }

  public static String takeCalls() {
    synchronized (calls) {
      String all = calls.toString();
      calls.setLength(0);
      return all;
    }
  }

  public static native void quitGame();

  public static String getDeviceID() { return "device-ラ🍎"; }
  public static void buy(String productId, String price) { note("buy " + productId + " " + price); }
  public static void queryPrice(int index) { note("queryPrice " + index); }
  public static void share(String text) { note("share " + text); }
  // A Java method that fails: the core clears the exception and goes on.
  public static void goTwitter() {
    note("goTwitter");
    throw new IllegalStateException("no network");
  }
  public static void trackPayment(String id, float amount) { note("trackPayment " + id + " " + amount); }
  public static void flurryEvnet(String name, String[] keys, String[] values) {
    StringBuilder line = new StringBuilder("flurryEvnet " + name);
    for (int i = 0; i < keys.length; ++i) line.append(' ').append(keys[i]).append('=').append(values[i]);
    note(line.toString());
  }
  public static void setAdVisible(boolean visible) { note("setAdVisible " + visible); }
  public static void setFullAdVisible(boolean visible) { note("setFullAdVisible " + visible); }
  public static void showNewApp() { note("showNewApp"); }
  public static void setuserid(String id) { note("setuserid " + id); }
  public static void consumeOrder(String order) { note("consumeOrder " + order); }
  public static void restoreOrder() { note("restoreOrder"); }

  // Loads the native core as the application does, so that its load hook runs from this class.
  public static void loadCore(String path) { System.load(path); }
}
