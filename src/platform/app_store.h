#pragma once

#include <functional>
#include <string>

/// Purchases for real money. The desktop has no store: no price arrives and nothing can be bought.
namespace appstore {

struct ProductEvents {
    /// With the price as the store writes it for this player.
    std::function<void(const std::string& price)> priceFetched;
    /// The player has paid.
    std::function<void()> purchased;
};

/// Names a product that the game sells.
void Register(const std::string& productId, ProductEvents events);

/// Starts a purchase; false when there is no store that sells the product.
bool Purchase(const std::string& productId);

/// For tests: from now on a store sells a registered product, and every purchase of it succeeds at once.
void SellInTestStore(const std::string& productId, const std::string& price);

} // namespace appstore
