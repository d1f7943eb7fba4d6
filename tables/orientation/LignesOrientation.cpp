/*
 * Builds the rows of a guidance list, one for each pupil walked in the given classes, with
 * requests, answers, decisions and yearly average, then sorts them and finds a pupil's place among
 * them. ClassesListeOrientation supplies the classes, ConstruireLignesOrientation fills the rows
 * under each class's own period scheme, and TrierLignesOrientation recomputes the keys for a
 * column before sorting. The readings go through the tables' shared current records, so cursors
 * are saved around the steps that move them. Rows are copies: they don't follow later changes in
 * the base.
 */
#include "tables/orientation/LignesOrientation.h"

#include <QString>
#include <algorithm>
#include <limits>

#include "objectdb/Traduction.h"
#include "recordstore/Stockage.h"
#include "tables/NumerosTables.h"
#include "tables/UniteTable.h"
#include "tables/notes/MoyennesEleves.h"
#include "tables/notes/TvlOrientationEleve.h"
#include "tables/orientation/TvlOrientation.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlNiveau.h"
#include "tables/structure/TvlPeriodes.h"
#include "tables/utilisateurs/TvlAutorisationsProf.h"

namespace tvl {

namespace {

constexpr uint32_t kIndexNomsElevesLo = 2, kIndexNomsNiveauxLo = 2, kIndexClassesLo = 3,
                   kIndexCodesOrientationsLo = 2;
// The largest key, so that in the ascending sort a row without a value comes last.
constexpr uint32_t kDerniereLigneOrientation = std::numeric_limits<uint32_t>::max();

// The orientation's position in the code order; none (or gone) sorts as asked.
uint32_t PositionOrientationListe(uint32_t orientation, uint32_t sansOrientation) {
    TTableStockage* t = UniteOrientations().Table();
    if (orientation == 0 || !t)
        return sansOrientation;
    // A position of 0 means the orientation was not found, so a deleted one sorts like a missing
    // one.
    const uint32_t p = StockagePositionDuRecord(t, orientation, kIndexCodesOrientationsLo);
    return p ? p : sansOrientation;
}

std::string CodeOrientationListe(uint32_t orientation) {
    // Stays empty for orientation 0; DemandesEtapeEleve relies on an empty code to drop a request.
    std::string code;
    if (orientation)
        OrientationCodeDe(orientation, code);
    return code;
}

// The pupil's entry of that kind and wish, copied; none without one.
bool LireEntreeListeOrientation(uint32_t eleve, uint8_t genre, uint32_t voeu, OrientationEleve& entree,
                                uint32_t& numero) {
    TTableStockage* t = UniteOrientationsEleve().Table();
    if (!t)
        return false;
    // The entry table's cursor goes back when this returns, which is why the record and its number
    // are copied out rather than left as current. When nothing is found, both outputs keep the
    // caller's values.
    TPositionSauvee position(t);
    if (!OrientationsEleveTrouver(eleve, voeu, genre))
        return false;
    entree = OrientationEleveCourante();
    numero = StockageNumeroRecordCourant(t);
    return true;
}

// What the rows of one class have in common, worked out once before its pupils are walked and
// handed to the callback through its untyped pointer. Contexte must be the one made for Classe's
// scheme, since the averages are computed with it.
struct EtatConstructionListeOrientation {
    uint32_t Classe = 0;
    uint32_t PositionClasse = 0;
    std::string NomClasse;
    std::vector<LigneOrientation>* Lignes = nullptr;
    ContexteCalcul Contexte;
};

// The pupil table must already stand on this pupil: the names and the appeal come from the current
// record, while the entries and the average are looked up by number.
LigneOrientation LigneOrientationDeLEleve(uint32_t eleve, const EtatConstructionListeOrientation& e) {
    LigneOrientation l;
    const Eleve& courant = EleveCourant();
    l.Eleve = eleve;
    l.Classe = e.Classe;
    l.PositionEleve = StockagePositionDuRecord(UniteEleves().Table(), eleve, kIndexNomsElevesLo);
    l.CleTri = l.PositionEleve;
    l.PositionClasse = e.PositionClasse;
    l.NomClasse = e.NomClasse;
    l.Appel = courant.Appel != 0;
    FormaterNomEleveCourant(2, l.Nom);
    LirePrenomNormaliseEleveCourant(l.Prenom);
    // Kinds 1 and 2 are the requests of the two steps, with up to four wishes each. Missing wishes
    // are skipped, so the index in the list is not the wish number: wishes 1 and 3 alone fill
    // places 0 and 1, and Voeu keeps the real number.
    for (uint8_t etape = 1; etape <= 2; ++etape)
        for (uint32_t voeu = 1; voeu <= 4; ++voeu) {
            OrientationEleve o{};
            uint32_t numero = 0;
            if (!LireEntreeListeOrientation(eleve, etape, voeu, o, numero))
                continue;
            DemandeLigneOrientation d;
            d.Entree = numero;
            d.Voeu = voeu;
            d.Orientation = o.Orientation;
            // Only the low seven bits serve as the sort key, while the text below is made from the
            // whole value: 0x82 sorts as 2.
            d.Avis = o.Avis & 0x7F;
            d.Code = CodeOrientationListe(o.Orientation);
            TexteAvisOrientationCourt(o.Avis, d.Reponse);
            l.Demandes[etape - 1].push_back(std::move(d));
        }
    // Kinds 3 to 6 have a single entry, stored under wish 1, and go to places 0 to 3. A kind
    // without an entry leaves its place at the default.
    for (uint8_t genre = 3; genre <= 6; ++genre) {
        OrientationEleve o{};
        uint32_t numero = 0;
        if (!LireEntreeListeOrientation(eleve, genre, 1, o, numero))
            continue;
        l.Orientations[genre - 3u] = o.Orientation;
        l.Codes[genre - 3u] = CodeOrientationListe(o.Orientation);
    }
    // Height of the row in lines: 3 requests in the first step and 1 in the second give 3, and a
    // pupil without requests still takes 1.
    l.NombreLignes = uint32_t(std::max<size_t>({l.Demandes[0].size(), l.Demandes[1].size(), size_t(1)}));
    // Both forms are kept: column 12 sorts on the number, but tests the text to recognise a pupil
    // without an average.
    l.Moyenne = MoyenneGeneraleEleveAnnee(e.Contexte, eleve, 0, e.Classe).Ponderee;
    l.MoyenneAnnuelle = NoteEnTexte(l.Moyenne, true, false);
    return l;
}

bool AjouterLigneOrientation(void* donnees) {
    auto& e = *static_cast<EtatConstructionListeOrientation*>(donnees);
    const uint32_t eleve = NumeroCourant(UniteEleves());
    if (eleve == 0)
        return false;
    // Computing a row may move the class table, whose cursor is put back so that the walk goes on
    // from the class it started on.
    TPositionSauvee classes(UniteClasses().Table());
    e.Lignes->push_back(LigneOrientationDeLEleve(eleve, e));
    return false;
}

struct EtatClassesListeOrientation {
    uint32_t Professeur = 0;
    bool SeulementPrincipal = false;
    std::vector<uint32_t>* Classes = nullptr;
};

// Callback of the walk over a level's classes. Returning false goes on to the next class, whether
// this one was kept or not.
bool AjouterClasseListeOrientation(void* donnees) {
    auto& e = *static_cast<EtatClassesListeOrientation*>(donnees);
    const Classe& c = ClasseCourante();
    // Classes that are not extracted or not active are left out, whoever is asking.
    if (!c.Extraite || !c.Active)
        return false;
    const uint32_t classe = NumeroCourant(UniteClasses());
    if (e.SeulementPrincipal && !ProfesseurEstProfPrincipalDeClasse(e.Professeur, classe))
        return false;
    e.Classes->push_back(classe);
    return false;
}

} // namespace

// Works on a copy of the displayed context, so the screens' own is untouched. A scheme outside 1
// to 3 returns that copy unchanged.
ContexteCalcul ContexteCalculDuGenre(uint8_t genre) {
    ContexteCalcul c = ContexteCalculAffiche();
    if (genre < 1 || genre > 3)
        return c;
    EtatAffichagePeriodes& e = c.Periodes;
    if (genre == 3 && (e.GenreSelection == 1 || e.GenreSelection == 2))
        e.GenreSelection = 2;
    e.GenreAffiche = genre;
    // the period shown when it is of the scheme, else the scheme's first
    if (e.PeriodeAffichee == 0 || GenreDuMot(GenrePeriode(e.PeriodeAffichee)) != genre)
        e.PeriodeAffichee = RecupererPremierePeriodeDuGenre(genre);
    // Must come last, as the selection is derived from the fields set above.
    RecalculerSelection(e);
    return c;
}

std::vector<NiveauListeOrientation> NiveauxListeOrientation() {
    std::vector<NiveauListeOrientation> niveaux;
    TTableStockage* t = UniteNiveaux().Table();
    if (!t)
        return niveaux;
    TPositionSauvee position(t);
    for (bool ok = StockageAllerAuPremier(t, kIndexNomsNiveauxLo); ok;
         ok = StockageAllerAuSuivant(t, kIndexNomsNiveauxLo)) {
        // the level without a name that a new base begins with is none
        if (NiveauCourant().Nom.Texte().empty())
            continue;
        NiveauListeOrientation n;
        n.Niveau = StockageNumeroRecordCourant(t);
        NiveauDonnerLibelle(true, n.Libelle);
        niveaux.push_back(std::move(n));
    }
    return niveaux;
}

std::vector<uint32_t> ClassesListeOrientation(uint32_t niveau, uint32_t professeur) {
    std::vector<uint32_t> classes;
    if (niveau == 0 || !UniteClasses().Table())
        return classes;
    EtatClassesListeOrientation e;
    e.Professeur = professeur;
    // The limit to classes where the teacher is head teacher applies only when a teacher is given
    // and the authorisation returns 0. Professeur 0 therefore gets each extracted and active class
    // of the level.
    e.SeulementPrincipal = professeur != 0 && AutorisationProfConsulterOrientations(professeur, false) == 0;
    e.Classes = &classes;
    NiveauParcourirClasses(niveau, AjouterClasseListeOrientation, &e);
    return classes;
}

std::vector<LigneOrientation> ConstruireLignesOrientation(const std::vector<uint32_t>& classes, double debut,
                                                          double fin) {
    std::vector<LigneOrientation> lignes;
    TTableStockage* tc = UniteClasses().Table();
    TTableStockage* te = UniteEleves().Table();
    if (!tc || !te)
        return lignes;
    // the averages in each class's scheme, computed in a context of their own: the one the screens
    // show, and the period chooser, are left as they are
    GardeContexteCalcul contexte;
    GardeMoyennesEleves moyennes;
    // Both cursors are restored on return, as the loop moves the class table and the walk moves
    // the pupils.
    TPositionSauvee pc(tc), pe(te);
    for (uint32_t classe : classes) {
        // A class deleted since the list was made is passed over, and the others still give their
        // rows.
        if (!StockageAllerAuRecord(tc, classe))
            continue;
        EtatConstructionListeOrientation e;
        e.Classe = classe;
        e.PositionClasse = StockagePositionDuRecord(tc, classe, kIndexClassesLo);
        e.NomClasse = ClasseCourante().Nom.Texte();
        e.Lignes = &lignes;
        // Read while the class table stands on this class, before the walk begins. The rows come
        // out in the order of the classes given, unsorted until TrierLignesOrientation is called.
        e.Contexte = ContexteCalculDuGenre(ClasseCourante().GenreNotation);
        ClasseParcourirEleves(AjouterLigneOrientation, &e, false, debut, fin);
    }
    return lignes;
}

// Reads the two keys that place a pupil: the first name, then the position in name order to settle
// equal first names. A false result makes the callers treat the pupil as absent.
bool CleNomEleveOrientation(uint32_t eleve, std::string& prenom, uint32_t& position) {
    return SurEnregistrement(UniteEleves(), eleve, [&] {
        LirePrenomNormaliseEleveCourant(prenom);
        position = StockagePositionDuRecord(UniteEleves().Table(), eleve, kIndexNomsElevesLo);
    });
}

// Gives the pupil's own row, else the row of the nearest pupil after him by first name, else -1.
// The rows may be sorted on another column, so the whole list is scanned. With rows Denis, Anne,
// Chloe and a missing Bruno, Denis is kept first, Anne is skipped as earlier, then Chloe replaces
// Denis and the result is 2.
int RangEleveOuSuivantOrientation(const std::vector<LigneOrientation>& lignes, uint32_t eleve) {
    for (size_t i = 0; i < lignes.size(); ++i)
        if (lignes[i].Eleve == eleve)
            return int(i);
    std::string prenom;
    uint32_t position = 0;
    if (!CleNomEleveOrientation(eleve, prenom, position))
        return -1;
    const auto avant = [](const std::string& p1, uint32_t n1, const std::string& p2, uint32_t n2) {
        // Compared by the locale's rules rather than by bytes, so accented letters fall where a
        // reader expects them.
        const int c = QString::fromStdString(p1).localeAwareCompare(QString::fromStdString(p2));
        return c != 0 ? c < 0 : n1 < n2;
    };
    // the rows' keys read again: a pupil added or deleted since the build moves the positions
    int suivant = -1;
    std::string prenomSuivant;
    uint32_t positionSuivante = 0;
    for (size_t i = 0; i < lignes.size(); ++i) {
        std::string p;
        uint32_t n = 0;
        if (!CleNomEleveOrientation(lignes[i].Eleve, p, n) || !avant(prenom, position, p, n))
            continue;
        if (suivant < 0 || avant(p, n, prenomSuivant, positionSuivante)) {
            suivant = int(i);
            prenomSuivant = p;
            positionSuivante = n;
        }
    }
    return suivant;
}

uint32_t CleTriLigneOrientation(const LigneOrientation& l, uint32_t colonne) {
    // The first request present, which is wish 2 when the pupil has no wish 1.
    const auto premiere = [&](size_t etape) -> const DemandeLigneOrientation* {
        return l.Demandes[etape].empty() ? nullptr : &l.Demandes[etape].front();
    };
    switch (colonne) {
    case 2:
        return l.PositionClasse;
    case 3:
    case 6: {
        const DemandeLigneOrientation* d = premiere(colonne == 3 ? 0 : 1);
        return d ? PositionOrientationListe(d->Orientation, kDerniereLigneOrientation)
                 : kDerniereLigneOrientation;
    }
    case 4:
    case 7: {
        const DemandeLigneOrientation* d = premiere(colonne == 4 ? 0 : 1);
        // Without a request the key is 0, so these rows come first, unlike the orientation columns
        // 3 and 6 where they come last.
        return d ? d->Avis : 0;
    }
    case 5:
        return PositionOrientationListe(l.Orientations[kLigneAvisConseil], kDerniereLigneOrientation);
    case 8:
        return PositionOrientationListe(l.Orientations[kLigneDecision], kDerniereLigneOrientation);
    case 9:
        return l.Appel ? 1 : 0;
    case 10:
        // Here and in column 11 a missing orientation gives 0 and leads the list, where columns 5
        // and 8 put it at the end.
        return PositionOrientationListe(l.Orientations[kLigneDecisionDefinitive], 0);
    case 11:
        return PositionOrientationListe(l.Orientations[kLigneOrientationEffective], 0);
    case 12:
        // the highest averages first, then the special marks (absent, exempt...), the empty last
        return l.MoyenneAnnuelle.empty() ? kDerniereLigneOrientation : NoteCleTriDecroissante(l.Moyenne);
    default:
        return l.PositionEleve;
    }
}

void TrierLignesOrientation(std::vector<LigneOrientation>& lignes, uint32_t colonne) {
    // Keys are computed once before the sort, so the comparison reads no table. Equal keys fall
    // back on name order, and a pupil listed under two classes keeps the order of his rows.
    for (LigneOrientation& l : lignes)
        l.CleTri = CleTriLigneOrientation(l, colonne);
    std::stable_sort(lignes.begin(), lignes.end(), [](const LigneOrientation& a, const LigneOrientation& b) {
        return a.CleTri != b.CleTri ? a.CleTri < b.CleTri : a.PositionEleve < b.PositionEleve;
    });
}

std::string LibelleEtapeListeOrientation(uint32_t etape, const std::vector<uint32_t>& classes,
                                         uint32_t entree, uint32_t nombreEntrees) {
    const std::string periode = TraduireCle("EcnAffListeOrientationPeriode") + " " + std::to_string(etape);
    if (nombreEntrees <= 1 || classes.empty())
        return periode;
    // Entry 0 stands for all the classes together and entry n for the nth class. An entry past the
    // end falls back on the first class.
    uint8_t genre = LireGenreNotationClasse(entree == 0 || entree > classes.size() ? classes.front()
                                                                                   : classes[entree - 1]);
    // Classes of different schemes have no common period name, so the neutral label is used for
    // the whole list.
    if (entree == 0)
        for (uint32_t c : classes)
            if (LireGenreNotationClasse(c) != genre)
                return periode;
    // With trimesters, steps 1 and 2 are labelled 2 and 3; with semesters they keep their own
    // numbers.
    if (genre == 1)
        return TraduireCle("EcnAffListeOrientationTrimestre") + " " + std::to_string(etape + 1);
    if (genre == 2)
        return TraduireCle("EcnAffListeOrientationSemestre") + " " + std::to_string(etape);
    return periode;
}

// Each wish keeps its own place: with wishes 1 and 3 only, places 0 and 2 are filled and place 1
// stays at its default. A step other than 1 or 2 gives four default places.
std::array<DemandeEtapeOrientation, 4> DemandesEtapeEleve(uint32_t eleve, int etape) {
    std::array<DemandeEtapeOrientation, 4> demandes{};
    if (etape != 1 && etape != 2)
        return demandes;
    for (uint32_t voeu = 1; voeu <= 4; ++voeu) {
        OrientationEleve o{};
        uint32_t numero = 0;
        if (!LireEntreeListeOrientation(eleve, uint8_t(etape), voeu, o, numero) || o.Orientation == 0)
            continue;
        const std::string code = CodeOrientationListe(o.Orientation);
        // an orientation deleted meanwhile has no code: the request shows as missing
        if (code.empty())
            continue;
        DemandeEtapeOrientation& d = demandes[voeu - 1];
        d.AvecOrientation = true;
        d.Libelle = code;
        TexteAvisOrientation(o.Avis, d.Avis);
    }
    return demandes;
}

} // namespace tvl
