#include "Info/RegistryValues.h"

void RegistryValues::Add(const wchar_t* name, CString& field, unsigned parts)
{
    m_values.push_back({name, parts, &field, nullptr, nullptr, nullptr});
}

void RegistryValues::Add(const wchar_t* name, int& field, unsigned parts)
{
    m_values.push_back({name, parts, nullptr, &field, nullptr, nullptr});
}

void RegistryValues::Add(const wchar_t* name, bool& field, unsigned parts)
{
    AddTemporary(
        name, parts, [&field] { return field ? 1 : 0; }, [&field](int v) { field = v != 0; });
}

void RegistryValues::Add(const wchar_t* name, unsigned int& field, unsigned parts)
{
    AddTemporary(
        name, parts, [&field] { return static_cast<int>(field); },
        [&field](int v) { field = static_cast<unsigned int>(v); });
}

void RegistryValues::AddTemporary(const wchar_t* name, unsigned parts, std::function<int()> get,
                                  std::function<void(int)> commit)
{
    m_values.push_back({name, parts, nullptr, nullptr, std::move(get), std::move(commit)});
}

bool RegistryValues::Load(bool earlierOk)
{
    bool ok = earlierOk;
    std::vector<int> temporaries(m_values.size());
    for (size_t i = 0; i < m_values.size(); ++i)
    {
        Value& v = m_values[i];
        if (v.text)
            ok &= SendParam::ReadRegistryValue(m_key, v.name, *v.text);
        else if (v.number)
            ok &= SendParam::ReadRegistryValue(m_key, v.name, *v.number);
        else
        {
            temporaries[i] = v.get();
            ok &= SendParam::ReadRegistryValue(m_key, v.name, temporaries[i]);
        }
    }
    if (!ok)
        return false;
    for (size_t i = 0; i < m_values.size(); ++i)
        if (m_values[i].commit)
            m_values[i].commit(temporaries[i]);
    return true;
}

bool RegistryValues::Save(unsigned int part)
{
    if (part >= 32)
        return false;
    bool any = false, ok = true;
    for (Value& v : m_values)
    {
        if (!(v.parts & (1u << part)))
            continue;
        any = true;
        if (v.text)
            ok &= SendParam::WriteRegistryValue(m_key, v.name, *v.text);
        else if (v.number)
            ok &= SendParam::WriteRegistryValue(m_key, v.name, *v.number);
        else
            ok &= SendParam::WriteRegistryValue(m_key, v.name, v.get());
    }
    return any && ok;
}
