#pragma once
// FieldRecord: the shell of a settings record whose persisted values are listed in its
// field table. The record R gives the table (static Fields()) and its key below the
// settings root (kRegistryKey); comparing, loading and saving go through the table. A
// record that does more on load or save overrides those and calls these.
#include "Info/RecordFields.h"
#include "Info/SendParam.h"

template <class R> class FieldRecord : public SendParam
{
public:
    bool operator==(const R& other) const { return R::Fields().Equal(static_cast<const R&>(*this), other); }
    bool LoadFromRegistry() override { return Values().Load(); }
    bool SaveToRegistry(unsigned int part) override { return Values().Save(part); }

protected:
    RegistryValues Values() { return R::Fields().Values(R::kRegistryKey, static_cast<R&>(*this)); }
};
