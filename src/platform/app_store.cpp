/*
 * Keeps the handlers of each product under its id; a purchase returns false until a test puts the
 * product on sale.
 */
#include "platform/app_store.h"

#include <map>

namespace appstore {
namespace {

struct Product {
    ProductEvents events;
    bool onSale = false;
};

std::map<std::string, Product> products;

} // namespace

void Register(const std::string& productId, ProductEvents events)
{
    products[productId].events = std::move(events);
}

bool Purchase(const std::string& productId)
{
    // Throws for an id that was never registered, so Register comes first.
    const Product& product = products.at(productId);
    if (product.onSale)
        product.events.purchased();
    return product.onSale;
}

void SellInTestStore(const std::string& productId, const std::string& price)
{
    // The sale lasts: registering again replaces only the handlers.
    Product& product = products.at(productId);
    product.onSale = true;
    product.events.priceFetched(price);
}

} // namespace appstore
