/*
 * Builds and sorts the guidance table of averages: a row for each pupil of a class or of several
 * classes, with his last orientation, his general average and one average for each reference
 * subject taught. The subjects are chosen first, since the marks of each row are stored in that
 * same order and read back by index. The tables are walked through callbacks that get their state
 * by an untyped pointer and rely on the current class, pupil or subject. The remaining functions
 * turn a row or a heading into text, and the whole table into text to copy.
 */
#include "tables/orientation/MoyennesOrientation.h"

#include <algorithm>
#include <limits>

#include "objectdb/Traduction.h"
#include "recordstore/Stockage.h"
#include "tables/NumerosTables.h"
#include "tables/UniteTable.h"
#include "tables/notes/MoyennesEleves.h"
#include "tables/notes/TvlOrientationEleve.h"
#include "tables/orientation/LignesOrientation.h"
#include "tables/orientation/TvlOrientation.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/services/ServicesParcours.h"
#include "tables/services/TvlMatieres.h"
#include "tables/services/TvlRelationNiveauMetaMatiere.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlNiveau.h"
#include "tables/temps/CalendrierAnnee.h"

namespace tvl {

// Null until a set is opened; the functions below work on the set they are given and do not go
// through this pointer.
TypeMoyennesOrientation* MoyennesOrientationOuvertes = nullptr;

namespace {

constexpr uint32_t kIndexNomsElevesMoyOrient = 2, kIndexNomsClassesMoyOrient = 2,
                   kIndexCodesOrientationsMoyOrient = 2;
// The largest key sends a row to the end: it marks an empty average, a deleted record or a column
// that does not exist.
constexpr uint32_t kDerniereCleMoyOrient = std::numeric_limits<uint32_t>::max();
constexpr uint16_t kCoefficientMoyOrient = 256; // 1.00
constexpr TNote kBaremeMoyOrient = 5120;        // 20.00

// State shared by the three callbacks that choose the subjects. Cherchee and Trouvee are reset for
// each reference subject, while Matieres belongs to the caller and gathers the result.
struct EtatMatieresMoyOrient {
    uint32_t Niveau = 0, Classe = 0;
    uint32_t Cherchee = 0; // the reference subject whose teaching is looked for
    bool Trouvee = false;
    std::vector<uint32_t>* Matieres = nullptr;
};

// Called for each service of the class. True ends the walk at the first match, as one service is
// enough to prove the subject is taught.
bool ServiceDeLaMetaMoyOrient(void* donnees) {
    auto& e = *static_cast<EtatMatieresMoyOrient*>(donnees);
    if (ServiceDonnerMetaMatiere() != e.Cherchee)
        return false;
    e.Trouvee = true;
    return true;
}

// The same test without a chosen class: the current subject counts when it has a service in the
// level.
bool MatiereDuNiveauMoyOrient(void* donnees) {
    auto& e = *static_cast<EtatMatieresMoyOrient*>(donnees);
    if (!MatiereAServiceDeNiveau(NumeroCourant(UniteMatieres()), e.Niveau))
        return false;
    e.Trouvee = true;
    return true;
}

// Called for each reference subject of the level. It starts a nested walk that sets Trouvee, then
// keeps the subject if something was found. It returns false even then, so that the outer walk
// goes on to the next subject.
bool RetenirMetaMoyOrient(void* donnees) {
    auto& e = *static_cast<EtatMatieresMoyOrient*>(donnees);
    e.Cherchee = NumeroCourant(UniteMetaMatieres());
    e.Trouvee = false;
    if (e.Cherchee == 0)
        return false;
    // With a class, its own services decide; without one, a service anywhere in the level is
    // enough. The column set can thus be smaller for one class than for its level.
    if (e.Classe != 0) {
        SurEnregistrement(UniteClasses(), e.Classe, [&] { ClasseParcourirServices(ServiceDeLaMetaMoyOrient, &e, true); });
    } else {
        MetaMatiereParcourirMatieres(e.Cherchee, MatiereDuNiveauMoyOrient, &e);
    }
    // A subject met twice is kept once, at the place where it was first met, which fixes the order
    // of the columns.
    if (e.Trouvee && std::find(e.Matieres->begin(), e.Matieres->end(), e.Cherchee) == e.Matieres->end())
        e.Matieres->push_back(e.Cherchee);
    return false;
}

// State for the walk over one class's pupils. The position and the calculation context are the
// same for all its rows, so they are worked out once before the walk.
struct EtatConstructionMoyOrient {
    TypeMoyennesOrientation* Ensemble = nullptr;
    uint32_t Classe = 0, PositionClasse = 0;
    ContexteCalcul Contexte;
};

// Adds the current pupil as a row. Both the class and the pupil must be current on entry, and
// false is returned in all cases so that the walk reaches every pupil.
bool AjouterEleveMoyOrient(void* donnees) {
    auto& e = *static_cast<EtatConstructionMoyOrient*>(donnees);
    // a pupil who changed class during the year counts in his last class only
    if (!EleveCourantEstDansClasseCourante())
        return false;
    const uint32_t eleve = NumeroCourant(UniteEleves());
    if (eleve == 0)
        return false;
    // The calculations below may move the classes' cursor, on which the test above depends for the
    // next pupil, so its position is saved first.
    TPositionSauvee classes(UniteClasses().Table());
    TypeMoyennesOrientation& m = *e.Ensemble;
    LigneMoyennesOrientation l;
    l.Eleve = eleve;
    l.Classe = e.Classe;
    l.PositionEleve = StockagePositionDuRecord(UniteEleves().Table(), eleve, kIndexNomsElevesMoyOrient);
    l.CleTri = l.PositionEleve;
    l.PositionClasse = e.PositionClasse;
    l.Orientation = OrientationEleveDerniereOrientation(eleve, 6);
    l.MoyenneGenerale = MoyenneGeneraleEleveAnnee(e.Contexte, eleve, 0, e.Classe).Ponderee;
    // Rounding comes before the sort keys are computed, so rows are ordered by the averages as
    // shown. 0 means no rounding.
    if (m.Arrondi != 0)
        NoteArrondir(l.MoyenneGenerale, m.Arrondi);
    ListeNotesInitialiser(l.Moyennes);
    for (uint32_t meta : m.Matieres) {
        TNote brute = kNoteSansValeur, ponderee = kNoteSansValeur, troisieme = kNoteSansValeur;
        // The calculation takes no pupil number and reads the current one, hence the pupil made
        // current again for each subject.
        SurEnregistrement(UniteEleves(), eleve, [&] {
            CalculerMoyennesEleveMatiereAnnee(e.Contexte, meta, 0, e.Classe, brute, ponderee, troisieme);
        });
        if (m.Arrondi != 0)
            NoteArrondir(ponderee, m.Arrondi);
        // A mark is added even when the pupil has no average in the subject. Skipping it would
        // shift the later marks, as mark n has to match subject n.
        ListeNotesAjouter(ponderee, kCoefficientMoyOrient, false, false, false, kBaremeMoyOrient, false, l.Moyennes);
    }
    m.Lignes.push_back(std::move(l));
    return false;
}

bool TexteVideMoyOrient(TNote n) {
    return NoteEnTexte(n, false, false).empty();
}

// Subtracting reverses the order, so an ascending sort shows the highest first: 20.00 is stored as
// 5120 and gives 4294962175, before 10.00, stored as 2560, which gives 4294964735. An average with
// no text goes last.
uint32_t CleMoyenneMoyOrient(TNote n) {
    return TexteVideMoyOrient(n) ? kDerniereCleMoyOrient : kDerniereCleMoyOrient - n;
}

// Columns 1 to 4 are the pupil, the class, the orientation and the general average; the subjects
// start at 5. For 0 every row gets the same key, which leaves the order to the pupils' names.
uint32_t CleLigneMoyOrient(const TypeMoyennesOrientation& m, const LigneMoyennesOrientation& l, uint32_t colonne) {
    switch (colonne) {
    case 0:
        return kDerniereCleMoyOrient;
    case 1:
        // The record is read again because the pupil may have been deleted since the row was
        // built; the stored rank would then place a row without a name among the others.
        return LireEnregistrement<Eleve>(l.Eleve) ? l.PositionEleve : kDerniereCleMoyOrient;
    case 2:
        return LireEnregistrement<Classe>(l.Classe) ? l.PositionClasse : kDerniereCleMoyOrient;
    case 3: {
        TTableStockage* t = UniteOrientations().Table();
        if (l.Orientation == 0 || !t || !LireEnregistrement<Orientation>(l.Orientation))
            return kDerniereCleMoyOrient;
        // A position of 0 means the code was not found in the index; it is turned into the last
        // key, otherwise the row would come first.
        const uint32_t p = StockagePositionDuRecord(t, l.Orientation, kIndexCodesOrientationsMoyOrient);
        return p ? p : kDerniereCleMoyOrient;
    }
    case 4:
        return CleMoyenneMoyOrient(l.MoyenneGenerale);
    default: {
        // Column 5 gives n = 1, the first mark. The number is checked against both the headings
        // and the row's own marks before the read.
        const size_t n = colonne - 4;
        if (n > m.Matieres.size() || n > l.Moyennes.Nombre)
            return kDerniereCleMoyOrient;
        return CleMoyenneMoyOrient(l.Moyennes.Notes[n - 1]);
    }
    }
}

} // namespace

// Returns the reference subjects to show as columns. A level of 0 or a closed levels table gives
// an empty list.
std::vector<uint32_t> MoyennesOrientationChargerMatieres(uint32_t niveau, uint32_t classe) {
    std::vector<uint32_t> matieres;
    if (niveau == 0 || !UniteNiveaux().Table())
        return matieres;
    EtatMatieresMoyOrient e;
    e.Niveau = niveau;
    e.Classe = classe;
    e.Matieres = &matieres;
    SurEnregistrement(UniteNiveaux(), niveau, [&] { NiveauParcourirMetaMatieres(RetenirMetaMoyOrient, &e); });
    return matieres;
}

// Refills the set from nothing and returns its number of rows. The former rows and subjects go
// even when it then stops for lack of a level or a table.
uint32_t MoyennesOrientationConstruire(TypeMoyennesOrientation& m, uint32_t niveau, uint32_t classe,
                                       const std::vector<uint32_t>& classesDuNiveau, uint8_t arrondi) {
    m.Lignes.clear();
    m.Matieres.clear();
    m.Arrondi = arrondi <= 6 ? arrondi : 0;
    TTableStockage* tc = UniteClasses().Table();
    if (niveau == 0 || !tc || !UniteEleves().Table())
        return 0;
    m.Matieres = MoyennesOrientationChargerMatieres(niveau, classe);
    // A chosen class replaces the list of the level's classes, which is then ignored.
    const std::vector<uint32_t> classes = classe != 0 ? std::vector<uint32_t>{classe} : classesDuNiveau;
    // the averages in each class's scheme, in a context of their own
    GardeContexteCalcul contexte;
    GardeMoyennesEleves moyennes;
    // The loop moves both cursors, so the caller's positions are saved before it starts.
    TPositionSauvee pc(tc), pe(UniteEleves().Table());
    const double debut = LireCalendrier().PremierJour;
    for (uint32_t c : classes) {
        // a class deleted meanwhile gives no row
        if (c == 0 || !StockageAllerAuRecord(tc, c))
            continue;
        EtatConstructionMoyOrient e;
        e.Ensemble = &m;
        e.Classe = c;
        e.PositionClasse = StockagePositionDuRecord(tc, c, kIndexNomsClassesMoyOrient);
        // The scheme is read from the current class, which the move at the top of the loop has
        // just set. Classes of one level may differ in scheme, so each gets its own context.
        e.Contexte = ContexteCalculDuGenre(ClasseCourante().GenreNotation);
        // The walk covers the pupils from the first day of the school year to 364 days later, so
        // those who left are met as well; the callback drops those now in another class.
        ClasseParcourirEleves(AjouterEleveMoyOrient, &e, false, debut, debut + 364);
    }
    TrierMoyennesOrientation(m, 1);
    return uint32_t(m.Lignes.size());
}

// Turns a column's name into the number used for sorting. With five subjects, "ColMoyenne" gives 4
// and "3" gives 7, while "0", "6" and an unknown name give 0.
uint32_t NumeroColonneMoyennesOrientation(const std::string& nom, size_t matieres) {
    static const char* const kNoms[] = {"ColEleve", "ColClasse", "ColOrientation", "ColMoyenne"};
    for (uint32_t i = 0; i < 4; ++i)
        if (nom == kNoms[i])
            return i + 1;
    // Nine digits at most keep the value under one billion, so the conversion below cannot
    // overflow or throw.
    if (nom.empty() || nom.size() > 9 || !std::all_of(nom.begin(), nom.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return 0;
    const size_t n = std::stoul(nom);
    return n >= 1 && n <= matieres ? uint32_t(4 + n) : 0;
}

// Computes the keys first because they need table reads, too costly to repeat at each comparison.
// Equal keys, as for the pupils of one class in column 2, are settled by the pupils' name order.
void TrierMoyennesOrientation(TypeMoyennesOrientation& m, uint32_t colonne) {
    for (LigneMoyennesOrientation& l : m.Lignes)
        l.CleTri = CleLigneMoyOrient(m, l, colonne);
    std::stable_sort(m.Lignes.begin(), m.Lignes.end(),
                     [](const LigneMoyennesOrientation& a, const LigneMoyennesOrientation& b) {
                         return a.CleTri != b.CleTri ? a.CleTri < b.CleTri : a.PositionEleve < b.PositionEleve;
                     });
}

// A pupil deleted since the table was built gives an empty name, and the row stays.
std::string MoyennesOrientationEleve(const LigneMoyennesOrientation& l) {
    std::string texte;
    if (LireEnregistrement<Eleve>(l.Eleve))
        LireNomPrenomEleve(l.Eleve, texte);
    return texte;
}

std::string MoyennesOrientationClasse(const LigneMoyennesOrientation& l) {
    const auto c = LireEnregistrement<Classe>(l.Classe);
    return c ? c->Nom.Texte() : std::string();
}

std::string MoyennesOrientationOrientation(const LigneMoyennesOrientation& l) {
    std::string code;
    if (l.Orientation != 0)
        OrientationCodeDe(l.Orientation, code);
    return code;
}

std::string MoyennesOrientationMoyenneGenerale(const LigneMoyennesOrientation& l, bool deuxChiffres) {
    return NoteEnTexte(l.MoyenneGenerale, deuxChiffres, false);
}

// n counts from 1, as in the headings; outside the row's marks the text is empty.
std::string MoyennesOrientationMoyenneMatiere(const LigneMoyennesOrientation& l, size_t n, bool deuxChiffres) {
    if (n < 1 || n > l.Moyennes.Nombre)
        return std::string();
    return NoteEnTexte(l.Moyennes.Notes[n - 1], deuxChiffres, false);
}

TypeChaineEtCouleur MoyennesOrientationMatiere(const TypeMoyennesOrientation& m, size_t n) {
    if (n < 1 || n > m.Matieres.size())
        return {std::string(), 0};
    return MoyennesOrientationNomMatiere(m.Matieres[n - 1]);
}

// The name and colour are read from the current reference subject, so it is made current for the
// call. For 0 the result stays an empty name with colour 0.
TypeChaineEtCouleur MoyennesOrientationNomMatiere(uint32_t metaMatiere) {
    TypeChaineEtCouleur r{std::string(), 0};
    if (metaMatiere != 0)
        SurEnregistrement(UniteMetaMatieres(), metaMatiere, [&] { MetaMatiereDonnerNomEtCouleur(r); });
    return r;
}

// Writes the title, the headings and the rows, each ended by a carriage return. Every field is
// followed by a tab, the last one too, so a table with three subjects has seven fields and seven
// tabs on each line.
std::string TexteCopieMoyennesOrientation(const TypeMoyennesOrientation& m, const std::string& titre) {
    constexpr char kTab = 9, kRetour = 13;
    std::string t = titre;
    t += kRetour;
    // These headings have to stay in the order of the four fields written for each row below, or
    // the columns would no longer match.
    for (const char* cle : {"EcnAffListeOrientationEleve", "EcnAffListeOrientationClasse",
                            "EcnAffMoyenneOrientationOrientation", "EcnAffMoyenneOrientationGenerale"}) {
        t += TraduireCle(cle);
        t += kTab;
    }
    for (size_t n = 1; n <= m.Matieres.size(); ++n) {
        t += MoyennesOrientationMatiere(m, n).Chaine;
        t += kTab;
    }
    t += kRetour;
    for (const LigneMoyennesOrientation& l : m.Lignes) {
        for (const std::string& champ : {MoyennesOrientationEleve(l), MoyennesOrientationClasse(l),
                                         MoyennesOrientationOrientation(l), MoyennesOrientationMoyenneGenerale(l, true)}) {
            t += champ;
            t += kTab;
        }
        for (size_t n = 1; n <= m.Matieres.size(); ++n) {
            t += MoyennesOrientationMoyenneMatiere(l, n, true);
            t += kTab;
        }
        t += kRetour;
    }
    return t;
}

} // namespace tvl
