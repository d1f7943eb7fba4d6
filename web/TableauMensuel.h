#pragma once
// The month grid of the web screens: one row per week, one or two columns per weekday (lunch, and
// dinner dated the day plus one half), each day cell listing the items of its half-day. It holds no
// school data: a derived grid fills the items from its tables and opens its entry through four virtual
// operations. In text mode a cell shows a title in its day band and its items line after line; in list
// mode each item is a bar on a fixed line of every day it spans.
#include <QCheckBox>
#include <QImage>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "controls/VclListe.h"
#include "foundation/DateHeure.h"

namespace tvl {

// Weekdays 1 Monday … 7 Sunday, bit n for day n.
using JoursTableauMensuel = uint8_t;
constexpr JoursTableauMensuel kTousJoursTableauMensuel = 0xFE;

// 1 Monday … 7 Sunday.
int JourIsoTableauMensuel(TDateTime date);
// Weeks a month spans, Monday to Sunday.
int RangeesTableauMensuel(int annee, int mois);
// The data column widths for a grid width: false when nothing is left for the columns (layout kept).
bool LargeursTableauMensuel(int largeur, int colonnesDonnees, int largeurBarre, int& largeurColonne,
                            int& largeurPremiere);

struct ElementTableauMensuel {
    uint32_t objet = 0;
    TDateTime date = 0;
    TDateTime debut = 0, fin = 0;
    int ligne = 1;
    bool commenceIci = true, finitIci = true;
    vcl::TColor couleur = vcl::clWhite;
    std::string titre;  // at most 255 characters
    std::string texte;  // at most 255 characters
    bool publie = false;
};

struct ParametresTableauMensuel {
    bool editable = false;
    bool avecDejeuner = true, avecDiner = true;
    int lignesParJour = 6;
    bool modeListe = false;
    bool avecCoches = true;
    TDateTime premiereDate = 0, derniereDate = 0;
    JoursTableauMensuel joursAffiches = kTousJoursTableauMensuel;
    JoursTableauMensuel joursDejeuner = kTousJoursTableauMensuel, joursDiner = kTousJoursTableauMensuel;
};

constexpr vcl::TColor kCouleurHorsPeriodeMensuelle = 0xE2E2E2;
constexpr vcl::TColor kCouleurFermeMensuelle = 0xF5F5F5;

class TTableauMensuel : public TVyxStringList {
public:
    TTableauMensuel(QWidget* parent, const ParametresTableauMensuel& p);
    ~TTableauMensuel() override;

    // The derived grids' operations, empty here.
    virtual void RemplirElements() {}
    virtual void SaisirElement() {}
    virtual void MettreAJourBoutons() {}
    virtual void EnregistrerJoursActifs(int /*repas*/, JoursTableauMensuel /*jours*/) {}

    // The period picker's callback; the week is ignored.
    void ChangerDeMois(int annee, int mois, int semaine = 0);
    void DefinirAffichageRepas(bool avecDejeuner, bool avecDiner);
    // -1: the last width.
    void Redimensionner(int largeur);
    void Rafraichir();

    uint32_t ObjetSelectionne() const { return objet_; }
    void DefinirObjetSelectionne(uint32_t objet) { objet_ = objet; }
    int SemaineSelectionnee() const { return rangee_; }
    TDateTime DateSelectionnee() const { return dateSelection_; }
    int LigneSelectionnee() const { return ligneSelection_; }
    bool SelectionValide() const;
    TDateTime DateDeCellule(int colonne, int rangee) const;
    int JourDeColonne(int colonne) const;
    int RepasDeColonne(int colonne) const;
    int ColonnesParJour() const { return colonnesParJour_; }
    int NombreColonnesDonnees() const { return joursColonnes_ * colonnesParJour_; }
    int RangeesSemaines() const { return rangees_; }
    TDateTime PremierJour() const { return premierJour_; }
    TDateTime DernierJour() const { return dernierJour_; }
    int LargeurColonne() const { return largeurColonne_; }
    int LargeurPremiereColonne() const { return largeurPremiere_; }
    JoursTableauMensuel JoursDejeuner() const { return joursDejeuner_; }
    JoursTableauMensuel JoursDiner() const { return joursDiner_; }
    // The check box of a data column (1-based), hidden until its title is drawn.
    QCheckBox* CocheDeColonne(int colonne) const;

    // Line bookkeeping of list mode.
    int AllouerLigne(TDateTime debut, TDateTime fin);
    bool JourComplet(TDateTime date) const;
    bool PeutDeplacer(TDateTime& date, TDateTime fin, TDateTime debut) const;

    // For the derived grids while they fill: false when (date, line) already holds an item.
    bool AjouterElement(const ElementTableauMensuel& e);
    // The half-days of the range in date order, for a derived grid that shades some of them.
    void ParcourirDemiJournees(const std::function<void(TDateTime date, vcl::TColor& couleur)>& f);
    const std::map<std::pair<int64_t, int>, ElementTableauMensuel>& Elements() const { return elements_; }

    void MouseDown(vcl::TMouseButton b, vcl::TShiftState s, int x, int y) override;
    void KeyDown(uint16_t& key, vcl::TShiftState s) override;
    // The hit test of a point of the client area.
    void Designer(int x, int y);

protected:
    // What a derived grid draws over a day's band (list mode: the band above the lines), after the
    // cell's items.
    virtual void DessinerBandeJour(vcl::TCanvas& /*c*/, const vcl::TRect& /*bande*/, TDateTime /*date*/) {}

    ParametresTableauMensuel p_;

private:
    struct DemiJourneeMensuelle {
        uint32_t lignesUtilisees = 0;
        vcl::TColor couleur = vcl::clWhite;
    };
    static int64_t CleDemi(TDateTime date);
    void ConstruireGrille();
    // Double click or Enter: the entry of the selected cell, then the grid rebuilt.
    void DemanderModification();
    void RemplirDemiJournees();
    int ColonneDeJour(int jour) const;
    int JourIsoDeColonneDonnees(int colonne) const;
    void DessinerSemaine(int row, vcl::TRect& rect);
    void DessinerTitreJour(int col, vcl::TRect& rect);
    void DessinerCelluleJour(int col, int row, vcl::TRect& rect);
    void CocheCliquee(int colonne);
    void CreerCoches();

    TDateTime premierJour_ = 0, dernierJour_ = 0;
    int rangees_ = 0, colonnesParJour_ = 2, joursColonnes_ = 7;
    int colonneVersJour_[8] = {}, jourVersColonne_[8] = {};
    int rangee_ = 0, colonne_ = 0;
    TDateTime dateSelection_ = 0;
    int ligneSelection_ = 0;
    uint32_t objet_ = 0;
    int largeurColonne_ = 120, largeurPremiere_ = 120, derniereLargeur_ = -1;
    JoursTableauMensuel joursDejeuner_, joursDiner_;
    QImage imagePublie_, imageNonPublie_;
    std::vector<QCheckBox*> coches_;  // (day column − 1) × 2 + half − 1
    std::map<int64_t, DemiJourneeMensuelle> demiJournees_;
    std::map<std::pair<int64_t, int>, ElementTableauMensuel> elements_;
};

} // namespace tvl
