#pragma once

namespace essai {

// Keeps a hook as the module starts installed it and puts it back when the test ends, whatever the
// test installed in between: the next tests find the program's wiring.
template <class T>
class GardeCrochet {
public:
    explicit GardeCrochet(T& crochet) : crochet_(crochet), sauve_(crochet) {}
    ~GardeCrochet() { crochet_ = sauve_; }
    GardeCrochet(const GardeCrochet&) = delete;
    GardeCrochet& operator=(const GardeCrochet&) = delete;

private:
    T& crochet_;
    T sauve_;
};

} // namespace essai
