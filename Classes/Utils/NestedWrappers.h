#pragma once
// The getters that wrap a nested container in a new wrapper of the same family: `getDictionaryData` and
// `getArrayData` on the file wrappers, `getDictionaryUtil` and `getArrayUtil` on the code-built ones. The
// wrapper is autoreleased: a caller that keeps it beyond the frame retains it.

#include "Classes/Utils/TypedGetters.h"

namespace kz {

template <typename Self, typename Key, typename DictionaryWrapper, typename ArrayWrapper>
class DataNesting {
 public:
  DictionaryWrapper* getDictionaryData(Key key) const {
    return detail::wrap<DictionaryWrapper>(self().getDictionary(key));
  }
  ArrayWrapper* getArrayData(Key key) const { return detail::wrap<ArrayWrapper>(self().getArray(key)); }
  bool safeGetDictionaryData(Key key, DictionaryWrapper*& out) const {
    return detail::storeIfFound(getDictionaryData(key), out);
  }
  bool safeGetArrayData(Key key, ArrayWrapper*& out) const {
    return detail::storeIfFound(getArrayData(key), out);
  }

 private:
  const Self& self() const { return static_cast<const Self&>(*this); }
};

template <typename Self, typename Key, typename DictionaryWrapper, typename ArrayWrapper>
class UtilNesting {
 public:
  DictionaryWrapper* getDictionaryUtil(Key key) const {
    return detail::wrap<DictionaryWrapper>(self().getDictionary(key));
  }
  ArrayWrapper* getArrayUtil(Key key) const { return detail::wrap<ArrayWrapper>(self().getArray(key)); }
  bool safeGetDictionaryUtil(Key key, DictionaryWrapper*& out) const {
    return detail::storeIfFound(getDictionaryUtil(key), out);
  }
  bool safeGetArrayUtil(Key key, ArrayWrapper*& out) const {
    return detail::storeIfFound(getArrayUtil(key), out);
  }

 private:
  const Self& self() const { return static_cast<const Self&>(*this); }
};

}  // namespace kz
