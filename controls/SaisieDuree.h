#pragma once
// Duration entry over a grid cell: hours and minutes or decimal hours, possibly negative.
#include "controls/VCLEdit.h"

namespace tvl {

class TChampsSaisieDuree : public TVyxEdit {
public:
    explicit TChampsSaisieDuree(QWidget* parent = nullptr);
    // True: hundredths of an hour shown as decimal hours; false: minutes shown as hours and minutes.
    bool ModeValeurDecimal = false;
    bool ModeAffichageDecimal = false;
    bool Obligatoire = false;
    int LongueurEntiersMin = 1;
    int LongueurEntiersMax = 1;
    bool MessageMontre = false;

    std::string Afficher(double valeur) const;  // in the display mode
    double Lire() const;                         // in the value mode
    void TraiterCaractere(char c) override;
    void SupprimerCaractere(uint16_t touche) override;
    bool WantKey(uint16_t key, vcl::TShiftState s) override;
    bool DialogKey(uint16_t key, vcl::TShiftState s) override;
    void KeyDown(uint16_t& key, vcl::TShiftState s) override;
    void KeyPress(char& key) override;
    void DoExit() override;
    void VerifierBornes();

private:
    bool ValiderParTouche();
};

// Edits a duration over the rectangle; true when the user validated.
bool SaisirDuree(QWidget* parent, const vcl::TRect& r, bool selectionTout, bool modeDecimal, int avecBord, double minimum,
                 double maximum, double& duree);
bool SaisieDureeEnCours();

} // namespace tvl
