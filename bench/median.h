#pragma once

#include <algorithm>

// The median of a non-empty list of measurements (a QList or a std::vector of doubles).
template<class Values> double median(Values values)
{
    std::sort(values.begin(), values.end());
    const auto middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}
