/*
 * Reads a column by name, so the field order of CharNeedLV does not matter.
 */
#include "data/CharNeedLVData.h"

#include "data/CharColumns.h"

int32_t CharNeedLV::ColumnValue(int column) const {
    const int32_t* value = table_row::ColumnByName<int32_t>(*this, CharColumns::ColumnName(column));
    return value ? *value : 0;
}
