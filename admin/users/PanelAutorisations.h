#pragma once
// Le panneau des droits d'un groupe, à droite de l'écran des utilisateurs : une liste de
// catégories et, pour la catégorie choisie, sa page de cases à cocher.
#include <QWidget>
#include <cstdint>
#include <string>
#include <vector>

#include "admin/DroitsFonctionnels.h"
#include "platform/vcl/Controls.h"
#include "recordstore/Stockage.h"

namespace tvl {

class TVyxSpeedButton;
class TVyxStringList;
class TVyxPanel;

// Ce que la liste des groupes a de sélectionné : rien, la ligne d'un groupe ou celle d'un de ses
// utilisateurs (numéros d'enregistrement des tables de la base des utilisateurs).
struct SelectionAutorisations {
    enum class Genre { Aucun, Groupe, Utilisateur };
    Genre genre = Genre::Aucun;
    uint32_t NumeroGroupe = 0;
    uint32_t NumeroUtilisateur = 0;
};

// Une case d'une page : le droit qu'elle porte (elle prend le nom de la table des droits), sa
// légende, les droits qui doivent être posés pour qu'on puisse la cocher et ceux que la décocher
// efface.
struct CaseDroitDeclaree {
    Droit Porte;
    std::string (*Legende)();
    std::vector<Droit> Conditions;
    std::vector<Droit> Dependants;
};

// Une page : sa catégorie dans la liste, son nom, sa légende, les natures de groupe qui la voient
// (bit n : nature n), sa hauteur (0 : selon ses cases) et ses cases dans leur ordre.
struct PageDroitsDeclaree {
    uint8_t Categorie;
    const char* NomCategorie; // en 1252, montré tel quel
    const char* Nom;
    std::string (*Legende)();
    uint8_t Natures;
    int Hauteur;
    std::vector<CaseDroitDeclaree> Cases;
};
const std::vector<PageDroitsDeclaree>& PagesDroitsDeclarees();

// La rangée de la table des catégories.
struct LigneCategorie {
    uint8_t Numero;
    uint8_t Nom[256]; // chaîne courte de 255 caractères au plus
    uint8_t Remplissage[3];
    uint32_t Cle;
};
static_assert(sizeof(LigneCategorie) == 264);

class TPanelAutorisations : public QWidget {
public:
    explicit TPanelAutorisations(QWidget* parent = nullptr);
    ~TPanelAutorisations() override;

    // Remplit la liste des catégories du genre de liste donné (1 : groupes d'administration et de
    // modification, 2 : groupes de consultation).
    void ActualiserCategories(int genreListe);
    // Relit les droits du groupe sélectionné ; sans groupe, le panneau se cache.
    void ActualiserAutorisations(const SelectionAutorisations& selection);

    // Montre la page d'une catégorie (celles d'aucune page ne changent rien).
    void AfficherCategorie(int categorie);

    TVyxSpeedButton* Case(const std::string& nom) const;
    TVyxSpeedButton* Jumeau(const std::string& nom) const;
    vcl::TControl* Page(const std::string& nom) const;
    QWidget* PageAffichee() const { return pageAffichee_; }
    TVyxStringList* ListeCategories() const { return liste_; }
    std::string Titre() const;
    bool LectureSeule() const { return lectureSeule_; }
    const TDroitsFonctionnels& DroitsEdites() const { return droits_; }

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    struct CaseAffichee {
        const CaseDroitDeclaree* Declaree;
        TVyxSpeedButton* Bouton;
        TVyxSpeedButton* Jumeau;
        bool Dependante;
    };
    struct PageMontree {
        const PageDroitsDeclaree* Declaree;
        vcl::TControl* Widget;
    };

    void CreerPages();
    void RemplirCategories(int genreListe);
    void AfficherCategorieSelectionnee();
    void AfficherCaseDroit(CaseAffichee& c, bool active, bool valeur);
    void AfficherGroupeDroits(PageMontree& p, uint8_t nature, int& haut);
    void CliquerCase(size_t indice);
    void EnregistrerAutorisations();
    void Disposer();
    bool ConditionsPosees(const CaseDroitDeclaree& c) const;
    CaseAffichee* CaseDuDroit(Droit d);

    SelectionAutorisations selection_;
    TDroitsFonctionnels droits_;
    bool lectureSeule_ = false;
    bool cascade_ = false;
    int profondeurClic_ = 0;
    int genreListe_ = 0;
    TTableStockage* categories_ = nullptr;
    std::vector<CaseAffichee> cases_;
    std::vector<PageMontree> pages_;
    QWidget* pageAffichee_ = nullptr;

    TVyxPanel* titre_ = nullptr;
    vcl::TLabel* informations1_ = nullptr;
    vcl::TLabel* informations2_ = nullptr;
    TVyxStringList* liste_ = nullptr;
    QWidget* accueil_ = nullptr;
    QWidget* parking_ = nullptr;
};

} // namespace tvl
