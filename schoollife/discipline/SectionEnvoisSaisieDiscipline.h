#pragma once
// The letters and SMS section of the two discipline entry windows. The windows keep its panel;
// what it holds and does belongs to communication, which sends the letters and the SMS and
// registers these routines from its module start. Without them the panel stays hidden.
#include <cstdint>
#include <functional>

class QWidget;

namespace tvl {

class TFicheSaisieDiscipline;

enum class GenreSaisieDiscipline : uint8_t { Punitions, Sanctions };

struct SectionEnvoisSaisieDiscipline {
    // The section's controls built in the window's panel, once for each window.
    std::function<void(GenreSaisieDiscipline genre, TFicheSaisieDiscipline& fiche, QWidget* panneau)> Installer;
    // Its texts and states from the records being entered, at each load of the window.
    std::function<void(GenreSaisieDiscipline genre, TFicheSaisieDiscipline& fiche)> Actualiser;
};

// Communication's routines; an empty set removes them (its finalisation).
void InscrireSectionEnvoisSaisieDiscipline(SectionEnvoisSaisieDiscipline section);
// Those registered, for a test's guard.
SectionEnvoisSaisieDiscipline& SectionEnvoisSaisieDisciplineInscrite();

} // namespace tvl
