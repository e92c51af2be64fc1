package jp.vellomarine.pomupiku;

public class LineShareHelper {
  public static native void isInstall(boolean installed);
}
