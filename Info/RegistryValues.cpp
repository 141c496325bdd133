#include "Info/RegistryValues.h"

void RegistryValues::Add(const wchar_t* name, CString& field, unsigned parts)
{
    m_values.push_back({name, parts, &field, &field, nullptr, nullptr, nullptr});
}

void RegistryValues::Add(const wchar_t* name, int& field, unsigned parts)
{
    m_values.push_back({name, parts, &field, nullptr, &field, nullptr, nullptr});
}

void RegistryValues::Add(const wchar_t* name, bool& field, unsigned parts)
{
    AddTemporary(
        name, parts, &field, [&field] { return field ? 1 : 0; }, [&field](int v) { field = v != 0; });
}

void RegistryValues::Add(const wchar_t* name, unsigned int& field, unsigned parts)
{
    AddTemporary(
        name, parts, &field, [&field] { return static_cast<int>(field); },
        [&field](int v) { field = static_cast<unsigned int>(v); });
}

void RegistryValues::AddTemporary(const wchar_t* name, unsigned parts, const void* field, std::function<int()> get,
                                  std::function<void(int)> commit)
{
    m_values.push_back({name, parts, field, nullptr, nullptr, std::move(get), std::move(commit)});
}

void RegistryValues::LoadWithin(int least, int greatest)
{
    Value& v = m_values.back();
    v.within = true;
    v.least = least;
    v.greatest = greatest;
}

bool RegistryValues::Read(Value& v, int& temporary) const
{
    if (v.text)
        return SendParam::ReadRegistryValue(m_key, v.name, *v.text);
    int& number = v.number ? *v.number : temporary;
    const bool read = SendParam::ReadRegistryValue(m_key, v.name, number);
    if (v.within && (number < v.least || number > v.greatest))
        number = v.least;
    return read;
}

bool RegistryValues::Load(bool earlierOk)
{
    bool ok = earlierOk;
    std::vector<int> temporaries(m_values.size());
    for (size_t i = 0; i < m_values.size(); ++i)
    {
        if (m_values[i].get)
            temporaries[i] = m_values[i].get();
        ok &= Read(m_values[i], temporaries[i]);
    }
    if (!ok)
        return false;
    for (size_t i = 0; i < m_values.size(); ++i)
        if (m_values[i].commit)
            m_values[i].commit(temporaries[i]);
    return true;
}

void RegistryValues::LoadEach()
{
    for (Value& v : m_values)
    {
        int temporary = v.get ? v.get() : 0;
        // A failed read leaves the temporary at the field's value.
        Read(v, temporary);
        if (v.commit)
            v.commit(temporary);
    }
}

bool RegistryValues::Write(const Value& v) const
{
    if (v.text)
        return SendParam::WriteRegistryValue(m_key, v.name, *v.text);
    if (v.number)
        return SendParam::WriteRegistryValue(m_key, v.name, *v.number);
    return SendParam::WriteRegistryValue(m_key, v.name, v.get());
}

bool RegistryValues::Save(unsigned int part)
{
    if (part >= 32)
        return false;
    bool any = false, ok = true;
    for (const Value& v : m_values)
    {
        if (!(v.parts & (1u << part)))
            continue;
        any = true;
        ok &= Write(v);
    }
    return any && ok;
}

bool RegistryValues::SaveField(const void* field)
{
    for (const Value& v : m_values)
        if (v.field == field)
            return Write(v);
    return false;
}
