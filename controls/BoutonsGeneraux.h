#pragma once
// A row of up to twelve tab-shaped buttons painted by one panel, which tells its screen which tab was
// clicked through its Tag. The tabs are no controls: the panel tests the mouse against the rectangles it
// recorded while painting.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "controls/VclPanel.h"

namespace tvl {

class TBoutonsGeneraux;

class TBouton {
public:
    explicit TBouton(TBoutonsGeneraux* panel) : panel_(panel) {}
    const std::string& Texte() const { return texte_; }
    void SetTexte(const std::string& t);
    vcl::TColor Couleur() const { return couleur_; }
    void SetCouleur(vcl::TColor c);
    bool Visible() const { return visible_; }
    void SetVisible(bool v);
    int32_t RefTag = 0;
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool e);

private:
    TBoutonsGeneraux* panel_;
    std::string texte_;
    vcl::TColor couleur_ = 0;
    bool visible_ = false;
    bool enabled_ = false;
};

class TPosition {
public:
    explicit TPosition(TBoutonsGeneraux* panel) : panel_(panel) {}
    int32_t RemplissageHaut() const { return remplissageHaut_; }
    void SetRemplissageHaut(int32_t v);
    int32_t RemplissageBas() const { return remplissageBas_; }
    void SetRemplissageBas(int32_t v);
    int32_t BoutonsTop() const { return boutonsTop_; }
    void SetBoutonsTop(int32_t v);
    int32_t BoutonsEcart() const { return boutonsEcart_; }
    void SetBoutonsEcart(int32_t v);

private:
    TBoutonsGeneraux* panel_;
    int32_t remplissageHaut_ = 0, remplissageBas_ = 0, boutonsTop_ = 0, boutonsEcart_ = 0;
};

class TBoutonsGeneraux : public TVyxCustomPanel {
public:
    explicit TBoutonsGeneraux(QWidget* parent = nullptr);
    ~TBoutonsGeneraux() override;

    static constexpr int kNombreBoutons = 12;
    // Button i, 1 to 12.
    TBouton& Bouton(int i) { return *boutons_.at(i - 1); }
    const TBouton& Bouton(int i) const { return *boutons_.at(i - 1); }
    TBouton& Bouton01() { return Bouton(1); }
    TBouton& Bouton02() { return Bouton(2); }
    TBouton& Bouton03() { return Bouton(3); }
    TBouton& Bouton04() { return Bouton(4); }
    TBouton& Bouton05() { return Bouton(5); }
    TBouton& Bouton06() { return Bouton(6); }
    TBouton& Bouton07() { return Bouton(7); }
    TBouton& Bouton08() { return Bouton(8); }
    TBouton& Bouton09() { return Bouton(9); }
    TBouton& Bouton10() { return Bouton(10); }
    TBouton& Bouton11() { return Bouton(11); }
    TBouton& Bouton12() { return Bouton(12); }
    // Qualified: a source that uses vcl would otherwise also see vcl::TPosition.
    tvl::TPosition& Position() { return *position_; }

    int32_t BoutonActif() const { return boutonActif_; }
    void SetBoutonActif(int32_t b);
    int32_t BoutonSelection() const { return boutonSelection_; }
    void SetBoutonSelection(int32_t b);
    // The hit rectangle of button i as the last painting recorded it.
    vcl::TRect RectBouton(int i) const;

    vcl::TNotifyEvent OnSourisAppuye, OnSourisClick;

    // Every change that shows goes through here.
    virtual void Repeindre();
    void Paint() override;
    void MouseLeave() override;

private:
    void SourisDeplacee(int x, int y);
    std::array<std::unique_ptr<TBouton>, kNombreBoutons> boutons_;
    std::unique_ptr<tvl::TPosition> position_;
    int32_t boutonActif_ = 0, boutonSelection_ = 0;
    struct Zone {
        int32_t haut = 0, bas = 0, gauche = 0, droite = 0;
    };
    std::array<Zone, kNombreBoutons> zones_{};
};

} // namespace tvl
