#pragma once
// RegistryValues: a record's registry values, in load order, each with the save parts
// that write it; RecordFields builds the list from a record's table. Loading follows
// the records' common rule: texts and ints are read straight into their fields; bools,
// unsigned values and enumerations go through a temporary that is committed only when
// every read succeeded. LoadEach is the send settings' rule instead: each value is kept
// on its own and the load always succeeds.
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
            name, parts, &field, [&field] { return static_cast<int>(field); },
            [&field](int v) { field = static_cast<E>(v); });
    }

    // Makes the number added last load as `least` when it lies outside [least, greatest]
    // (also when its read failed and the field already lay outside).
    void LoadWithin(int least, int greatest);

    // Reads every value; true (and the temporaries committed) only when all succeeded
    // and earlierOk is true.
    bool Load(bool earlierOk = true);
    // Reads every value into its field; a value whose read failed leaves its field as it was.
    void LoadEach();
    // Writes the values of the part; false when a write failed or no value belongs to it.
    bool Save(unsigned int part);
    // Writes the one value of that field; false when the write failed or no value is of it.
    bool SaveField(const void* field);

    const CString& Key() const { return m_key; }

private:
    struct Value
    {
        const wchar_t* name;
        unsigned parts;
        const void* field;
        CString* text;
        int* number;
        std::function<int()> get;        // temporaries only
        std::function<void(int)> commit; // temporaries only
        bool within = false;             // numbers only: least and greatest apply
        int least = 0;
        int greatest = 0;
    };

    // Reads the value into its text, its number or the temporary (which holds the
    // field's value), then keeps a number within its range; true when the read succeeded.
    bool Read(Value& value, int& temporary) const;
    bool Write(const Value& value) const;

    void AddTemporary(const wchar_t* name, unsigned parts, const void* field, std::function<int()> get,
                      std::function<void(int)> commit);

    CString m_key;
    std::vector<Value> m_values;
};
