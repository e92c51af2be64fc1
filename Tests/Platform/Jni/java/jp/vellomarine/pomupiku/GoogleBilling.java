package jp.vellomarine.pomupiku;

// The store's callbacks into the core, called here as the store's Java code would call them.
public class GoogleBilling {
  public static native void setPrice(int index, String price);
  public static native void buySuccess(String purchaseData, String signature);
  public static native void buyFail(String message);
  public static native void notSupportBilling();

  public static void answerAll() {
    setPrice(2, "360");
    buySuccess("{\"orderId\":\"GPA.1\"}", "c2lnbmF0dXJl");
    buyFail("User canceled. (response: -1005:User cancelled)");
    notSupportBilling();
    LineShareHelper.isInstall(false);
  }

  public static void quit() { ZorvikJP.quitGame(); }
}
