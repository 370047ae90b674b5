#pragma once
// The goods catalogue as the configuration file's fees and prizes look goods up.
#include "economy/goods.h"
#include "tournament/config_file.h"

namespace tournament {

class CatalogueGoods : public GoodsLookup {
 public:
  explicit CatalogueGoods(const economy::State& catalogue) : catalogue_(catalogue) {}
  std::optional<GoodsNames> FindGoods(int32_t id) const override {
    const economy::GoodsInfo* goods = economy::FindGoods(catalogue_, id);
    if (!goods) return std::nullopt;
    return GoodsNames{goods->na, goods->un};
  }

 private:
  const economy::State& catalogue_;
};

}  // namespace tournament
