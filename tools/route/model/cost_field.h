#pragma once

#include <limits>
#include <optional>
#include <vector>

namespace kablumers::route {

/// Dijkstra's method over numbered nodes, for small whole costs.
class CostField {
 public:
  static constexpr int kUnreached = std::numeric_limits<int>::max();

  explicit CostField(int nodes) : costs_(nodes, kUnreached) {}

  int operator[](int node) const { return costs_[node]; }

  /// Lowers the cost of a node; never below that of the last node settled.
  void offer(int node, int cost) {
    if (cost >= costs_[node]) return;
    costs_[node] = cost;
    if (cost >= static_cast<int>(latestOffer_.size())) latestOffer_.resize(2 * cost + 1, kNone);
    offers_.push_back({node, latestOffer_[cost]});
    latestOffer_[cost] = static_cast<int>(offers_.size()) - 1;
  }

  /// The cheapest node that has not been settled yet.
  std::optional<int> settleNext() {
    for (; level_ < static_cast<int>(latestOffer_.size()); ++level_) {
      while (latestOffer_[level_] != kNone) {
        const Offer offer = offers_[latestOffer_[level_]];
        latestOffer_[level_] = offer.earlier;
        if (costs_[offer.node] == level_) return offer.node;
      }
    }
    return std::nullopt;
  }

 private:
  static constexpr int kNone = -1;
  struct Offer {
    int node;
    int earlier;  ///< The offer before it at the same cost.
  };

  std::vector<int> costs_;
  std::vector<Offer> offers_;
  std::vector<int> latestOffer_;  ///< By cost.
  int level_ = 0;
};

}  // namespace kablumers::route
