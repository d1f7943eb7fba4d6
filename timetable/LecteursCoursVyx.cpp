/*
 * Turns rows of the product's files into staged import rows, one reader per file, picked by file
 * name. The readers lean on state that earlier ones leave behind: the constants give the week
 * shift, the import weeks and the label arrays, the periods give the A weeks, and the staged
 * courses decide which relations, cancellations and substitutions are kept. Constants, periods and
 * courses therefore have to be read in that order, before the rows that refer to courses. A second
 * pass over the staged courses finishes the sons, whose places count from their father's.
 */
#include "timetable/LecteursCoursVyx.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <vector>

#include "tables/EcnDonnee.h"
#include "tables/LectureDBase.h"
#include "lessons/TvlGrille.h"
#include "tables/emploidutemps/TvlSequencesGrille.h"
#include "tables/temps/LibellesHeures.h"
#include "tables/temps/PlacesHoraires.h"
#include "timetable/ImportVyx.h"

namespace tvl {

namespace {

std::string MajusculesCoursVyx(std::string s) {
    // Only unaccented a to z change; any other byte stays as it is.
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
    return s;
}

// A number past 32 bits is a conversion error, not a value cut at random.
int32_t EntierCoursVyx(const FichierDBase& f, const char* champ) {
    return f.LireEntier(champ, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
}

// The staged course of that ident.
std::optional<LigneImportCours> CoursStageVyx(int32_t ident) {
    // The search goes through the table's current record, so whatever it held is overwritten. On
    // success the found row stays current, and ApresLectureCoursVyx relies on that to delete or
    // modify it. The result is a copy, which survives the next search.
    if (!ImportCours) return std::nullopt;
    auto& b = EnregistrementCourant<LigneImportCours>(ImportCours);
    std::memset(&b, 0, sizeof b);
    b.Ident = ident;
    StockageChercherCle(ImportCours, kIndexImportIdent);
    if (StockageStatut != 1 || b.Ident != ident) return std::nullopt;
    return b;
}

// A course of the import's first week that ends before the import's first place loses that week.
void RetirerPremiereSemaineFinie(TypeDomaineHebdomadaire& semaines, int64_t place, int32_t duree) {
    // Only the first import week can be partly past, since SemainesImport starts with the week
    // that holds DateDebutImport. A course whose first week is later has nothing to lose here.
    const EtatImportVyx& e = ImportVyx();
    const int32_t premiere = TMethodesDomaine::PremiereSemaine(semaines);
    if (semaines.EstVide() || premiere != TMethodesDomaine::PremiereSemaine(e.SemainesImport)) return;
    // A place no week holds (a son's father far off) ends after the import's start.
    if (place < 0 || place > std::numeric_limits<int32_t>::max()) return;
    // Summed in 64 bits, so that a huge duration from the file cannot overflow.
    const int64_t fin = int64_t(ConvertirPlaceSemaineEnPlace(int32_t(place), premiere)) + duree;
    if (fin < int64_t(ConvertirDateHeureEnPlace(e.DateDebutImport))) semaines.Retirer(premiere);
}

// The match is exact, case included, unlike the STATUT and ETAT words, which are put in capitals
// first. Any other word gives 0.
uint8_t GenreRessourceVyx(const std::string& genre, bool professeur) {
    if (professeur && genre == "Professeur") return 0;
    if (genre == "Groupe") return 1;
    if (genre == "Classe") return 2;
    if (genre == "PartieDivision") return 3;
    if (genre == "Salle") return 4;
    return 0;
}

} // namespace

bool LireLibelleHeureVyx(const FichierDBase& f) {
    EtatImportVyx& e = ImportVyx();
    AffichageSequencesGrille = EntierCoursVyx(f, "AFFICHSEQ") != 0;
    if (AffichageSequencesGrille)
        CreerSequenceGrille(f.LireChaine("NOMSEQ"), uint8_t(EntierCoursVyx(f, "ECRANSEQ")),
                            uint8_t(EntierCoursVyx(f, "IMPRSEQ")));
    GrilleImportVyx& g = e.Grille;
    // The file carries no slot number that is read here: the row's rank is its slot. With 20
    // places per day the arrays have 21 entries, so rows 0 to 20 are stored and row 21 is only
    // counted. If the grid was not read, the arrays are empty and nothing is stored.
    const int32_t n = e.CompteurLibellesHeures;
    if (n <= g.PlacesParJour && size_t(n) < g.Debut.size() && size_t(n) < g.Fin.size()) {
        LibelleHeureVyx& d = g.Debut[size_t(n)];
        d.Texte = f.LireChaine("STRHEURDEB").substr(0, 5);
        d.Heure = ConvertirLibelleHeureEnHeure(d.Texte);
        d.Ecran = EntierCoursVyx(f, "ECRANDEB") != 0;
        d.Impression = EntierCoursVyx(f, "IMPRDEB") != 0;
        LibelleHeureVyx& fin = g.Fin[size_t(n)];
        fin.Texte = f.LireChaine("STRHEURFIN").substr(0, 5);
        fin.Heure = ConvertirLibelleHeureEnHeure(fin.Texte);
        fin.Ecran = EntierCoursVyx(f, "ECRANFIN") != 0;
        fin.Impression = EntierCoursVyx(f, "IMPRFIN") != 0;
    }
    ++e.CompteurLibellesHeures;
    return false;
}

bool LirePeriodeVyx(const FichierDBase& f) {
    EtatImportVyx& e = ImportVyx();
    if (!DansFenetreAnneeVyx()) return false;
    const int32_t k = EntierCoursVyx(f, "IDENT");
    const bool a = f.LireChaine("PERIODE") == "A";
    const int32_t decalage = e.DecalageSemaines;
    auto& semainesA = e.Grille.SemainesA;
    // Product week k is base week k + shift. With a shift of 3, product week 1 sets base week 4,
    // and product week 50 would be 53 and is ignored.
    const int32_t base = k + decalage;
    if (base >= 1 && base <= 52) semainesA[size_t(base - 1)] = a ? 1 : 0;
    // The base weeks before the product's first: alternating back from week 1.
    if (decalage > 0 && k == 1) {
        // With a shift of 3 and product week 1 an A week, base week 4 is A, so week 3 gets B, week
        // 2 A and week 1 B.
        bool valeur = !a;
        for (int32_t w = std::min(decalage, 52); w >= 1; --w, valeur = !valeur) semainesA[size_t(w - 1)] = valeur ? 1 : 0;
    }
    // The base weeks after the product's last keep its value.
    if (decalage < 0 && k == 52)
        for (int32_t w = 52 + decalage; w <= 52; ++w)
            if (w >= 1) semainesA[size_t(w - 1)] = a ? 1 : 0;
    return false;
}

// Stages one course, or drops it for its status, its state or for having no week left. The result
// is false in all these cases, so it does not tell whether the row was staged.
bool LireCoursVyx(const FichierDBase& f) {
    const EtatImportVyx& e = ImportVyx();
    if (!DansFenetreAnneeVyx()) return false;
    LigneImportCours c{};
    const std::string statut = MajusculesCoursVyx(f.LireChaine("STATUT"));
    if (statut == "ENSEIGNEMENT") c.Statut = 0;
    else if (statut == "REMPLACEMENT") c.Statut = 2;
    else if (statut == "PERMANENCE") c.Statut = 3;
    else return false;
    const std::string etat = MajusculesCoursVyx(f.LireChaine("ETAT"));
    const bool traitaf = f.ChampExiste("TRAITAF");
    // Without the column this stays 0, so an unplaced course cannot pass the timetable product's
    // test below, which wants 3.
    const int32_t traitement = traitaf ? EntierCoursVyx(f, "TRAITAF") : 0;
    // The two tests work in opposite ways: for these planning imports two states are refused and
    // any other passes, while otherwise only the listed states pass.
    if (e.TypeImport == kImportConstruirePlanning || e.TypeImport == kImportDonneesPlanning) {
        if (etat == "ECHEC" || etat == "APOSER") return false;
    } else if (!(etat == "POSE" || etat == "IMPOSE" || etat == "TJSPOSE" ||
                 ((etat == "APOSER" || etat == "ECHEC") && traitement == 3))) {
        return false;
    }
    c.PremierePlace = EntierCoursVyx(f, "PLACE");
    c.Ident = EntierCoursVyx(f, "IDENT");
    c.Duree = EntierCoursVyx(f, "DUREE");
    c.Matiere = EntierCoursVyx(f, "MATIERE");
    const std::string periode = MajusculesCoursVyx(f.LireChaine("PERIODE"));
    c.GenrePeriode = periode == "SEMAINEAB" ? 2 : periode == "SEMAINEA" ? 0 : 1;
    c.CoursParent = EntierCoursVyx(f, "COURSPERE");
    const std::string parente = MajusculesCoursVyx(f.LireChaine("PARENTE"));
    c.Parente = parente == "FILS" ? 2 : parente == "PERE" ? 1 : 0;
    // The week columns win when the file has them. Otherwise the weeks come from the A/B kind: 2
    // takes each week read, 0 the A weeks, 1 the others. That needs SemainesA already filled from
    // the periods.
    if (f.ChampExiste("D_1")) {
        c.Semaines = LireSemainesVyx(f, "D_");
    } else if (e.PremiereSemaineLue >= 1) {
        for (int32_t w = e.PremiereSemaineLue; w <= e.DerniereSemaineLue; ++w) {
            const bool semaineA = w <= 52 && e.Grille.SemainesA[size_t(w - 1)] != 0;
            if (c.GenrePeriode == 2 || (c.GenrePeriode == 0) == semaineA) c.Semaines.Ajouter(w);
        }
    }
    c.Semaines &= e.SemainesImport;
    // A son's place is relative to its father's, who may not be staged yet, so its test waits for
    // ApresLectureCoursVyx.
    if (c.Parente != 2) RetirerPremiereSemaineFinie(c.Semaines, c.PremierePlace, c.Duree);
    // TRAITAF 3 on a teaching course gives 4, which keeps the row below even with no week. On a
    // replacement or a PERMANENCE row it gives 2, so an empty week set drops it.
    if (traitaf) c.Traitement = uint8_t(c.Statut == 2 || c.Statut == 3 ? 2 : traitement + 1);
    if (f.ChampExiste("ID_COURS")) c.NumeroCours = EntierCoursVyx(f, "ID_COURS");
    if (f.ChampExiste("COENS")) c.CoEnseignement = uint8_t(EntierCoursVyx(f, "COENS"));
    if (!c.Semaines.EstVide() || c.Traitement == 4) AjouterLigneImport(ImportCours, c);
    return false;
}

void ApresLectureCoursVyx() {
    if (!ImportCours) return;
    // The sons are copied out first because the lookups below move the table's current record and
    // rows may be deleted, which would upset a walk still under way.
    std::vector<LigneImportCours> fils;
    for (bool ok = StockageAllerAuPremier(ImportCours, kIndexImportIdent); ok;
         ok = StockageAllerAuSuivant(ImportCours, kIndexImportIdent)) {
        const auto& c = EnregistrementCourant<LigneImportCours>(ImportCours);
        if (c.Parente == 2) fils.push_back(c);
    }
    for (LigneImportCours c : fils) {
        const std::optional<LigneImportCours> pere = CoursStageVyx(c.CoursParent);
        RetirerPremiereSemaineFinie(c.Semaines, int64_t(pere ? pere->PremierePlace : 0) + c.PremierePlace, c.Duree);
        // The father's lookup moved the current record, so the son is sought again before it is
        // deleted or modified.
        if (!CoursStageVyx(c.Ident)) continue;
        if (c.Semaines.EstVide()) {
            StockageSupprimerRecord(ImportCours);
        } else {
            // Only the weeks have changed; the stored place stays relative to the father's.
            EnregistrementCourant<LigneImportCours>(ImportCours) = c;
            StockageModifierRecord(ImportCours);
        }
    }
}

bool LireRelationCoursVyx(const FichierDBase& f) {
    LigneImportRelationCours r{};
    r.GenreRessource = GenreRessourceVyx(f.LireChaine("GENRE"), true);
    r.Ident = EntierCoursVyx(f, "IDENT");
    r.Matiere = EntierCoursVyx(f, "MATIERE");
    r.Cours = EntierCoursVyx(f, "COURS");
    r.Ressource = EntierCoursVyx(f, "RESSOURCE");
    // No year window test is made here: LireCoursVyx stages nothing outside it, so the course
    // lookup does the filtering.
    if (CoursStageVyx(r.Cours)) AjouterLigneImport(ImportRelationsCours, r);
    return false;
}

bool LireAnnulationCoursVyx(const FichierDBase& f) {
    if (!DansFenetreAnneeVyx()) return false;
    LigneImportAnnulationCours a{};
    a.Ident = EntierCoursVyx(f, "IDENT");
    a.Cours = EntierCoursVyx(f, "COURS");
    a.Cause = EntierCoursVyx(f, "CAUSE");
    a.Semaines = LireSemainesVyx(f, "D_");
    const std::optional<LigneImportCours> cours = CoursStageVyx(a.Cours);
    if (!cours) return false;
    // A cancellation counts only in weeks the staged course still has: weeks 10 to 12 against a
    // course kept from week 11 leave 11 and 12.
    a.Semaines &= cours->Semaines;
    if (!a.Semaines.EstVide()) AjouterLigneImport(ImportAnnulationsCours, a);
    return false;
}

bool LireCoursSubstitutionVyx(const FichierDBase& f) {
    if (!DansFenetreAnneeVyx()) return false;
    LigneImportCoursSubstitution s{};
    s.Ident = EntierCoursVyx(f, "IDENT");
    s.CoursNormal = EntierCoursVyx(f, "CRSNORM");
    s.CoursSubstitution = EntierCoursVyx(f, "CRSSUBST");
    s.Semaines = LireSemainesVyx(f, "D_");
    const std::optional<LigneImportCours> normal = CoursStageVyx(s.CoursNormal);
    // Both courses must be staged, but only the normal course's weeks limit the substitution.
    if (!normal || !CoursStageVyx(s.CoursSubstitution)) return false;
    s.Semaines &= normal->Semaines;
    if (!s.Semaines.EstVide()) AjouterLigneImport(ImportCoursSubstitution, s);
    return false;
}

// Rows are staged as read, without looking up the course or testing the year window.
bool LirePrecisionVyx(const FichierDBase& f) {
    LigneImportPrecision p{};
    p.GenreRessource = GenreRessourceVyx(f.LireChaine("GENRE"), false);
    p.Ident = EntierCoursVyx(f, "IDENT");
    p.RelationCours = EntierCoursVyx(f, "RELATCOURS");
    p.Cours = EntierCoursVyx(f, "COURS");
    p.Professeur = EntierCoursVyx(f, "PROFESSEUR");
    p.Ressource = EntierCoursVyx(f, "RESSOURCE");
    AjouterLigneImport(ImportPrecisions, p);
    return false;
}

// An unknown name gives an empty function, which a caller can test before use.
TLecteurImport LecteurCoursVyx(const std::string& fichier) {
    if (fichier == "VYX_CONSTANTE.DBF") return LireConstantesVyx;
    if (fichier == "VYX_LIBELLEHEURE.DBF") return LireLibelleHeureVyx;
    if (fichier == "VYX_PERIODE.DBF") return LirePeriodeVyx;
    if (fichier == "VYX_COURS.DBF") return LireCoursVyx;
    if (fichier == "VYX_RELATIONCOURS.DBF") return LireRelationCoursVyx;
    if (fichier == "VYX_ANNULATIONCOURS.DBF") return LireAnnulationCoursVyx;
    if (fichier == "VYX_RELATIONCOURSSUBSTITUT.DBF") return LireCoursSubstitutionVyx;
    if (fichier == "VYX_PRECISION.DBF") return LirePrecisionVyx;
    return {};
}

TApresLectureImport ApresLectureVyx(const std::string& fichier) {
    if (fichier == "VYX_COURS.DBF") return ApresLectureCoursVyx;
    return {};
}

} // namespace tvl
