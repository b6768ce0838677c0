/*
 * Finds a level row's value for a character column number by way of the column's name, giving 0
 * when no such column is found.
 */
#include "data/LevelData.h"

#include "data/CharColumns.h"

float cLevelData::ColumnValue(int column) const {
    const float* value = table_row::ColumnByName<float>(*this, CharColumns::ColumnName(column));
    return value ? *value : 0;
}
