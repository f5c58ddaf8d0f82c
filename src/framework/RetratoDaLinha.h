#pragma once
// The values of a query's current row at one moment, to tell afterwards which
// columns a step wrote, what they held before and what it wrote.
#include <functional>
#include <string>
#include <vector>

#include "db/Query.h"

namespace kavri {

class RetratoDaLinha {
public:
    explicit RetratoDaLinha(const db::Query* linha);
    // Runs cada(field, before) for each column whose value now differs from the picture's.
    void Escritas(const std::function<void(const db::Field&, const db::Value&)>& cada) const;

private:
    const db::Query* linha_;
    std::vector<db::Value> valores_;
};

}  // namespace kavri
