#include "dialogs/CatalogueListeEleves.h"

#include <algorithm>
#include <string>
#include <vector>

#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "dialogs/AffichagePeriode.h"
#include "dialogs/ChoixFamille.h"
#include "dialogs/ColonnesListes.h"
#include "dialogs/EntreesSelection.h"
#include "people/pupils/ColonnesEleve.h"
#include "objectdb/Traduction.h"
#include "people/MenuFamilles.h"
#include "people/pupils/EcnEleve.h"
#include "recordstore/Stockage.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlFamilles.h"
#include "tables/personnes/TvlProfesseur.h"
#include "controls/DialoguesPourEcrans.h"
#include "people/DialoguesPourPersonnes.h"

namespace tvl {

namespace {

constexpr uint8_t kGenreEcranEleves = 8;
constexpr uint32_t kIndexGenreOrdre = 2;

int ClasseLargeurCatalogueListeEleves() {
    return std::clamp(DispositionFenetrePrincipale ? DispositionFenetrePrincipale->ClasseLargeur : 4, 1, 10);
}

std::vector<ColonneCatalogueEleves> LignesCatalogueListeEleves() {
    std::vector<ColonneCatalogueEleves> v;
    TTableStockage* t = CatalogueColonnesListes;
    if (!t) return v;
    ColonnesListesSauverPosition();
    for (bool ok = StockageAllerAuPremier(t, kIndexGenreOrdre); ok; ok = StockageAllerAuSuivant(t, kIndexGenreOrdre)) {
        const LigneColonneListe& l = LigneCouranteColonnes();
        if (l.GenreListe != kGenreEcranEleves) continue;
        v.push_back({l.Nom.Texte(), l.Largeurs[size_t(ClasseLargeurCatalogueListeEleves() - 1)], l.Ordre, l.Drapeaux});
    }
    ColonnesListesRestaurerPosition();
    return v;
}

uint32_t Courant(TUniteTable& u) { return StockageNumeroRecordCourant(u.Table()); }

// Le choix de famille de la liste des élèves lit et écrit les familles de la base ouverte.
void BrancherFamillesSurLaBase() {
    FamillesChoixFamille.Familles = [](uint8_t genre) {
        std::vector<uint32_t> v;
        TPositionSauvee p(UniteFamilles().Table());
        for (uint32_t r = 1; r <= CompterFamilles(genre); ++r)
            if (FamilleAllerAuRang(r, genre)) v.push_back(Courant(UniteFamilles()));
        return v;
    };
    FamillesChoixFamille.LibelleFamille = [](uint32_t f) { return FamilleLireNom(f); };
    FamillesChoixFamille.SousFamilles = [](uint32_t f) {
        std::vector<uint32_t> v;
        TPositionSauvee p(UniteSousFamilles().Table());
        FamilleParcourirSousFamilles(
            f,
            [](void* d) {
                static_cast<std::vector<uint32_t>*>(d)->push_back(Courant(UniteSousFamilles()));
                return false;
            },
            &v);
        return v;
    };
    FamillesChoixFamille.LibelleSousFamille = [](uint32_t s) { return SousFamilleLireNom(s); };
    FamillesChoixFamille.ChercherRelationFamille = [](uint32_t f, uint32_t e, uint32_t& s) -> uint32_t {
        if (!RelationFamilleTrouver(f, e)) return 0;
        s = RelationFamilleCourante().SousFamille;
        return Courant(UniteRelationsFamille());
    };
    FamillesChoixFamille.SupprimerRelationsFamille = [](const std::vector<uint32_t>& r) {
        for (uint32_t n : r)
            if (StockageAllerAuRecord(UniteRelationsFamille().Table(), n)) RelationFamilleSupprimer();
    };
    FamillesChoixFamille.CreerRelationFamille = [](uint32_t s, uint32_t e) { return RelationFamilleCreer(s, e); };
    // les vues des élèves et des professeurs donnent chacune leur sélection et leur enregistrement courant
    VueChoixFamille.GenreVue = [] { return uint8_t(VueRessourceCourante); };
    VueChoixFamille.Selection = [] {
        return SelectionRessources[VueRessourceCourante == kVueRessourceProfesseurs ? kVueRessourceProfesseurs : kVueRessourceEleves]
            .OrdreSelection();
    };
    VueChoixFamille.ElementCourant = [](uint8_t vue) {
        return vue == kVueRessourceProfesseurs ? Courant(UniteProfesseurs()) : Courant(UniteEleves());
    };
    VueChoixFamille.NomElementCourant = [](uint8_t vue) {
        if (vue == kVueRessourceProfesseurs) return FormaterNomPrenomProfesseurCourant(false, true);
        std::string nom;
        LireNomPrenomEleveCourant(nom);
        return nom;
    };
}

void Ecrire(const std::string& nom, const std::function<void(LigneColonneListe&)>& changer) {
    if (!CatalogueColonnesListes) return;
    ColonnesListesSauverPosition();
    if (ChercherColonneListe(kGenreEcranEleves, nom)) {
        changer(LigneCouranteColonnes());
        StockageModifierRecord(CatalogueColonnesListes);
    }
    ColonnesListesRestaurerPosition();
}

// La colonne des familles de la liste des professeurs, sur le même choix de famille.
void InitialiserColonneFamille() {
    // un rang qui ne nomme plus une famille du genre est oublié
    DialoguesEcrans.TitreColonneFamille = [](uint8_t genre) {
        if (genre >= FamillesAffichees.size()) return TraduireCle("TvlColonFamilleCourt");
        const std::vector<uint32_t> familles = FamillesChoixFamille.Familles ? FamillesChoixFamille.Familles(genre) : std::vector<uint32_t>{};
        int32_t& rang = FamillesAffichees[genre];
        if (rang >= 1 && size_t(rang) <= familles.size()) return FamilleLireNom(familles[size_t(rang - 1)]);
        rang = 0;
        return TraduireCle("TvlColonFamilleCourt");
    };
    DialoguesEcrans.LibelleFamille = [] {
        std::string t;
        RecupererLibelleColonneFamille(t);
        return t;
    };
    DialoguesEcrans.ChoisirFamilles = [] {
        bool resultat = false;
        return ChoisirFamilles(resultat);
    };
    DialoguesEcrans.Familles = [](uint8_t genre) {
        std::vector<std::string> v;
        if (!FamillesChoixFamille.Familles) return v;
        for (uint32_t f : FamillesChoixFamille.Familles(genre))
            v.push_back(FamillesChoixFamille.LibelleFamille ? FamillesChoixFamille.LibelleFamille(f) : std::string());
        return v;
    };
    DialoguesEcrans.AllerAFamille = [](uint8_t genre, int rang) {
        if (rang < 1 || genre >= FamillesAffichees.size() || !FamilleAllerAuRang(uint32_t(rang), genre)) return false;
        FamillesAffichees[genre] = rang;
        return true;
    };
}

} // namespace

void InitialiserCatalogueListeEleves() {
    BrancherFamillesSurLaBase();
    DialoguesPersonnes.LignesCatalogueEleves = LignesCatalogueListeEleves;
    DialoguesEcrans.EcrireOrdreColonneEleves = [](const std::string& nom, uint32_t ordre) {
        Ecrire(nom, [ordre](LigneColonneListe& l) { l.Ordre = ordre; });
    };
    DialoguesEcrans.LibellesColonneEleves = [](const std::string& nom) {
        std::pair<std::string, std::string> l;
        if (!CatalogueColonnesListes) return l;
        ColonnesListesSauverPosition();
        if (ChercherColonneListe(kGenreEcranEleves, nom))
            l = {LigneCouranteColonnes().LibelleCourt.Texte(), LigneCouranteColonnes().LibelleLong.Texte()};
        ColonnesListesRestaurerPosition();
        return l;
    };
    DialoguesEcrans.EcrireLargeurColonneEleves = [](const std::string& nom, int largeur) {
        Ecrire(nom, [largeur](LigneColonneListe& l) { l.Largeurs[size_t(ClasseLargeurCatalogueListeEleves() - 1)] = largeur; });
    };
    const auto niveau = [](bool (*selectionner)(QWidget*)) {
        return [selectionner](QWidget* sur, int& ligne) {
            if (!selectionner(sur)) return false;
            const std::vector<int> lignes = LignesChoisies();
            if (lignes.empty()) return false;
            ligne = lignes.front();
            return true;
        };
    };
    DialoguesEcrans.ChoisirNiveauASSR = niveau(SelectionnerNiveauASSR);
    DialoguesEcrans.ChoisirNiveauB2I = niveau(SelectionnerNiveauB2I);
    DialoguesEcrans.TitreColonneFamilleEleves = [] {
        std::string t;
        RecupererTitreColonneFamille(t);
        return t;
    };
    DialoguesEcrans.AllerAFamilleEleves = [](int rang) {
        const size_t n = FamillesChoixFamille.Familles ? FamillesChoixFamille.Familles(kFamilleEleves).size() : 0;
        if (rang < 1 || size_t(rang) > n) return false;
        FamillesAffichees[kFamilleEleves] = rang;
        return true;
    };
    InitialiserColonneFamille();
}

void FinaliserCatalogueListeEleves() {
    FamillesChoixFamille = {};
    VueChoixFamille = {};
}

} // namespace tvl
