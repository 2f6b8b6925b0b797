#pragma once

// The thumbnail category of a reward (kind and id as the reward records
// give them): 8 unit, 6 and 7 arms by rarity, 9 and 13 to 15 items by kind,
// 5 sphere, 10 to 12 element items by use, 16 and 17 important items, and
// small icons for the counted kinds (1 to 4, 18 to 21); 30 for the rest.
namespace reward_category {

constexpr int OTHER = 30;

int of(int rewardKind, int id);

// The small icon of categories 1 to 4 and 18 to 21, with its share of the
// thumbnail's size; null for the other categories.
struct Icon {
    int category;
    const char* frame;
    float factor;
};
const Icon* iconOf(int category);

}  // namespace reward_category
