// Changes an input in the ways most likely to matter: a number to an extreme, a word or a line to another.
#pragma once

#include <random>

#include "fuzz/input.h"

class Mutator {
public:
    // From then on a lump without a NUL is changed as text, mostly by the words and lines of these.
    void LearnTexts(const Inputs& examples);

    void Mutate(Input& input, unsigned seed);

private:
    std::size_t Below(std::size_t limit) { return random() % limit; }
    bool OneIn(std::size_t count) { return Below(count) == 0; }
    const auto& AnyOf(const auto& list) { return list[Below(std::size(list))]; }

    ByteVector& ChooseLump(Input& input);
    void ChangeLength(ByteVector& data);
    void ChangeNumber(ByteVector& data);
    void ChangeText(ByteVector& data);
    std::string NumberText();

    std::mt19937 random;
    std::vector<std::string> words;
    std::vector<std::string> lines;
};
