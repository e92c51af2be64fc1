package jp.vellomarine.pomupiku;

public class GcmHelper {
  public static String getGcmRegid() { return null; }
}
