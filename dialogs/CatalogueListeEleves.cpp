/*
 * Installs the callbacks in DialoguesPersonnes and DialoguesEcrans that read and write the column
 * records of the pupil list and that drive the displayed family. The column callbacks work on the
 * current record of CatalogueColonnesListes, so each search or scan sits between a save and a
 * restore of the position. The family callbacks share FamillesAffichees, a 1-based rank per genre,
 * with the family dialog. They go through FamillesChoixFamille when called, not when installed, so
 * its functions must be in place before the first family call.
 */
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

// Gives a width class from 1 to 10, and 4 while there is no main window layout. Callers subtract 1
// to index Largeurs, so the clamp keeps them in range: a class of 12 becomes 10 and reads
// Largeurs[9].
int ClasseLargeurCatalogueListeEleves() {
    return std::clamp(DispositionFenetrePrincipale ? DispositionFenetrePrincipale->ClasseLargeur : 4, 1, 10);
}

// Walks the whole table along the index and keeps the records of this screen, so the result
// follows the index order. Without a table the list is empty.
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

// Changes the current record in place through the callback, then stores it. Storing must come
// before the position is restored, because StockageModifierRecord receives only the table. An
// unknown column name changes nothing and reports nothing.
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
        const std::vector<uint32_t> familles = FamillesChoixFamille.Familles(genre);
        int32_t& rang = FamillesAffichees[genre];
        if (rang >= 1 && size_t(rang) <= familles.size()) return FamilleLireNom(familles[size_t(rang - 1)]);
        // The rank is a reference into FamillesAffichees, so this reset lasts: rank 3 with two
        // families left becomes 0.
        rang = 0;
        return TraduireCle("TvlColonFamilleCourt");
    };
    DialoguesEcrans.LibelleFamille = [] {
        std::string t;
        RecupererLibelleColonneFamille(t);
        return t;
    };
    DialoguesEcrans.ChoisirFamilles = [] {
        // Must start at false: ChoisirFamilles hands this value back untouched when the current
        // view has no family genre and no families.
        bool resultat = false;
        return ChoisirFamilles(resultat);
    };
    DialoguesEcrans.Familles = [](uint8_t genre) {
        std::vector<std::string> v;
        for (uint32_t f : FamillesChoixFamille.Familles(genre)) v.push_back(FamillesChoixFamille.LibelleFamille(f));
        return v;
    };
    DialoguesEcrans.AllerAFamille = [](uint8_t genre, int rang) {
        // The rank test comes first because the cast to unsigned would turn a negative rank into a
        // huge one. On failure the displayed rank stays as it was.
        if (rang < 1 || genre >= FamillesAffichees.size() || !FamilleAllerAuRang(uint32_t(rang), genre)) return false;
        FamillesAffichees[genre] = rang;
        return true;
    };
}

} // namespace

void InitialiserCatalogueListeEleves() {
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
        // Only the width of the class in force at the moment of writing changes; the other classes
        // keep theirs.
        Ecrire(nom, [largeur](LigneColonneListe& l) { l.Largeurs[size_t(ClasseLargeurCatalogueListeEleves() - 1)] = largeur; });
    };
    // Turns a level selector into a callback that returns the first chosen row. On a refusal or an
    // empty choice it returns false and leaves the caller's row untouched.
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
        // Checks the rank against the number of families instead of moving the family table as
        // AllerAFamille does.
        const size_t n = FamillesChoixFamille.Familles(kFamilleEleves).size();
        if (rang < 1 || size_t(rang) > n) return false;
        FamillesAffichees[kFamilleEleves] = rang;
        return true;
    };
    InitialiserColonneFamille();
}

// Empties both function sets. The family callbacks go through them, so this belongs after their
// last use.
void FinaliserCatalogueListeEleves() {
    FamillesChoixFamille = {};
    VueChoixFamille = {};
}

} // namespace tvl
