#pragma once
// RegistryValues: a record's registry values, in load order, each with the save parts
// that write it; RecordFields builds the list from a record's table. Loading follows
// the records' common rule: texts and ints are read straight into their fields; bools,
// unsigned values and enumerations go through a temporary that is committed only when
// every read succeeded.
#include "Info/SendParam.h"

#include <functional>
#include <type_traits>
#include <vector>

class INFO_API RegistryValues
{
public:
    explicit RegistryValues(const wchar_t* subKey) : m_key(SendParam::SettingsKey(subKey)) {}

    // parts: bit p set when save part p writes the value.
    void Add(const wchar_t* name, CString& field, unsigned parts);
    void Add(const wchar_t* name, int& field, unsigned parts);
    void Add(const wchar_t* name, bool& field, unsigned parts);
    void Add(const wchar_t* name, unsigned int& field, unsigned parts);
    template <typename E, typename = std::enable_if_t<std::is_enum<E>::value>>
    void Add(const wchar_t* name, E& field, unsigned parts)
    {
        AddTemporary(
            name, parts, [&field] { return static_cast<int>(field); }, [&field](int v) { field = static_cast<E>(v); });
    }

    // Reads every value; true (and the temporaries committed) only when all succeeded
    // and earlierOk is true.
    bool Load(bool earlierOk = true);
    // Writes the values of the part; false when a write failed or no value belongs to it.
    bool Save(unsigned int part);

    const CString& Key() const { return m_key; }

private:
    struct Value
    {
        const wchar_t* name;
        unsigned parts;
        CString* text;
        int* number;
        std::function<int()> get;        // temporaries only
        std::function<void(int)> commit; // temporaries only
    };

    void AddTemporary(const wchar_t* name, unsigned parts, std::function<int()> get, std::function<void(int)> commit);

    CString m_key;
    std::vector<Value> m_values;
};
