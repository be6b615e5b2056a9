// The last few results of a costly function of an instant, kept per thread, so that the callers
// that need it at the same instant (the Sun's longitude and latitude, the three days of a rising
// and setting, the next row of a table) share one evaluation. A kept result is the very value the
// evaluation gave.
#pragma once

template <typename Key, typename Value, int Size>
class AAInstantMemo
{
public:
    // The kept value of key, or nullptr.
    const Value* Find(const Key& key) const
    {
        for (int i = 0; i < m_count; ++i)
            if (m_keys[i] == key)
                return &m_values[i];
        return nullptr;
    }

    // Keeps the value of key in place of the oldest one.
    const Value& Keep(const Key& key, const Value& value)
    {
        const int slot = m_next;
        m_keys[slot] = key;
        m_values[slot] = value;
        m_next = (m_next + 1) % Size;
        if (m_count < Size)
            ++m_count;
        return m_values[slot];
    }

private:
    Key m_keys[Size] = {};
    Value m_values[Size] = {};
    int m_next = 0;
    int m_count = 0;
};
