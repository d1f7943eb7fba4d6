#pragma once
// A structured text shown inside another control: a title, then sections, each a heading (label or check
// box) above a white zone of word-wrapped lines. Items are declared first, then built in one pass.
#include <QPointer>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "controls/VclPanel.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"

namespace tvl {

struct PoliceZoneTexte {
    std::string Nom;  // at most 31 characters
    int32_t Taille = 9;
    vcl::TColor Couleur = vcl::clBlack;
    vcl::TFontStyles Style = 0;
    vcl::TAlignment Alignement = vcl::TAlignment::taLeftJustify;
    vcl::TFont VersPolice() const;
};

using TRappelZoneTexte = std::function<void(uint32_t section, uint32_t ligne)>;

class TAffichageTexte : public vcl::TForm {
public:
    TAffichageTexte(QWidget* owner, const std::string& titre, QWidget* hote);
    ~TAffichageTexte() override;

    TVyxPanel* PanelPrincipal;
    TVyxPanel* PanelTitre;
    vcl::TLabel* LabelTitre;
    vcl::TScrollBox* BarreDeScroll;
    TVyxPanel* ZonePrincipale;

    PoliceZoneTexte PoliceTitres, PoliceLignes, PoliceTitre, PoliceZoneVide;

    void AjouterTitre(uint32_t section, const PoliceZoneTexte* police, const std::string& texte);
    void AjouterTitreACocher(intptr_t proprietaire, uint32_t section, bool etat, TRappelZoneTexte rappel,
                             const std::string& texte, bool actif, const PoliceZoneTexte* police);
    void AjouterLigne(uint32_t section, uint32_t ligne, const PoliceZoneTexte* police, const std::string& texte);
    void AjouterLigneModifiable(intptr_t proprietaire, uint32_t section, const PoliceZoneTexte* police, int32_t hauteur,
                                bool modifiable, TRappelZoneTexte rappel, const std::string& texte);
    void DefinirEtatTitre(uint32_t section, bool etat);
    void Construire(bool abaisse, const std::string& texteZoneVide);
    void DefinirOccupe(bool occupe) { occupe_ = occupe; }
    bool Occupe() const { return occupe_; }

    // The built controls, by section number.
    std::map<uint32_t, TVyxPanel*> PanneauxTitre;
    std::map<uint32_t, vcl::TCheckBox*> CasesTitre;
    std::map<uint32_t, TVyxPanel*> PanneauxZone;
    std::vector<vcl::TLabel*> Lignes;

    // The clicks, also reachable from tests.
    void CliquerTitre(uint32_t section);
    void CliquerLigne(vcl::TLabel* label);
    std::string TexteElement(uint32_t section, uint32_t ligne) const;

private:
    // Wraps the texts at the zone's present width and stacks the blocks again.
    void MettreEnPage();

    struct Element {
        intptr_t proprietaire = 0;
        uint32_t section = 0, ligne = 0;
        bool cliquable = false;
        std::string texte;
        bool etat = false;
        bool actif = true;
        PoliceZoneTexte police;
        int32_t hauteur = 0;
    };
    // Ordered by (section, line), unique.
    std::map<std::pair<uint32_t, uint32_t>, Element> elements_;
    TRappelZoneTexte rappelTitre_, rappelLigne_;
    bool occupe_ = false;
    std::vector<TVyxPanel*> pile_;
    std::map<uint32_t, vcl::TLabel*> libellesTitre_;
    int largeurMiseEnPage_ = -1;
};

} // namespace tvl
