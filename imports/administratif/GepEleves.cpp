// The readers of the older administrative database's pupils, guardians and what they refer to.
// What a later reader needs (codes, situations, places, pairs of guardians, the pupils staged for
// their groups) is kept for the run in ElevesLusGep, which the run's state owns and drops with it.
// A second import of the same folder finds everything and writes nothing: a pupil found by his
// identity only gains a missing GEP number or leaving date, a pair of guardians is found by its
// number, a link equal to the stored one is not written again.
#include "imports/administratif/GepEleves.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cstring>
#include <limits>
#include <optional>
#include <tuple>
#include <map>
#include <set>

#include "dialogs/FicheMessageTransfert.h"
#include "imports/administratif/TvlGep.h"
#include "imports/eleves/EcransImportSconet.h"
#include "objectdb/Traduction.h"
#include "platform/windows/CodePages.h"
#include "tables/EcnDonnee.h"
#include "tables/FichierBasePourTables.h"
#include "tables/LignesImportLues.h"
#include "tables/notes/ChangementsClasses.h"
#include "tables/notes/TvlDevoir.h"
#include "tables/notes/TvlNotesDEleve.h"
#include "tables/personnes/CorrespondancesEleves.h"
#include "tables/personnes/TvlCivilite.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/personnes/TvlDepartement.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlEnumerations.h"
#include "tables/personnes/TvlEtablissement.h"
#include "tables/personnes/TvlLieu.h"
#include "tables/personnes/TvlMutateursEleve.h"
#include "tables/personnes/TvlPays.h"
#include "tables/personnes/TvlRegimeEleve.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/personnes/TvlRelationGroupeEleve.h"
#include "tables/personnes/TvlRelationMatiereEleve.h"
#include "tables/personnes/TvlResponsable.h"
#include "tables/personnes/TvlSituation.h"
#include "tables/personnes/TvlTelephones.h"
#include "tables/services/TvlMatieres.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlGroupe.h"
#include "tables/structure/TvlMEF.h"
#include "tables/structure/TvlRelationsMef.h"

namespace tvl {

// The hook through which LireElevesGep asks whether missing classes may be created.
// InitialiserGepEleves sets it and FinaliserGepEleves empties it. An unset hook counts as a no,
// and outside a construction the pupils of a class the base lacks are then left out.
QuestionsElevesGep QuestionsGepEleves;

// The rows the pupils' readers stage for the run.
struct ElevesLusGep {
    std::map<std::pair<std::string, std::string>, uint32_t> Codes; // (nature, code) -> label or regime
    std::map<std::string, uint32_t> Situations;                     // SIT_COD -> situation
    std::map<std::string, std::string> Pays;                        // code -> name
    std::map<std::string, std::string> Departements;                // code -> label
    // Birthplace labels as LireLieuxGep builds them, such as a commune followed by its department
    // in brackets. GepChercherLieu looks its own label up here to tell a place the files know from
    // one it has to settle by the department code.
    std::set<std::string> Lieux;
    struct EntreeTelephone {
        std::string Nom, Personnel, Travail;
    };
    // A pair of guardians as F_ERE gives it, staged and not yet written. It becomes a base record
    // when a pupil first refers to it, so a pair without a pupil in the files leaves no record.
    // Numero is 0 when ERENO is not a usable number, and the search by number is then skipped.
    struct Paire {
        Responsables Image{};
        std::array<EntreeTelephone, 3> Telephones;
        uint32_t Numero = 0;
    };
    std::map<std::string, Paire> Paires;            // ERENO
    // Lets brothers and sisters share one record: the first of them finds or creates it and the
    // others take its number from here, so the pair is counted once. A refused pair is not
    // entered, and the next pupil who names it makes a new attempt.
    std::map<std::string, uint32_t> PairesFaites; // ERENO -> guardians record of this run
    // A pupil whom LireElevesGep created or staged. While EnAttente is true, Eleve is the number
    // of a staged image and not of a base record, so it may be used only in staged lines such as
    // those of GroupesImport, TelephonesImport and OptionsImport.
    struct Nouveau {
        NouvelEleveGEP Identite;
        uint32_t Eleve = 0; // the base pupil, or the image waiting for the matching
        uint32_t Classe = 0;
        bool EnAttente = false;
        bool Retire = false; // joined to a base pupil by the matching
    };
    std::vector<Nouveau> Nouveaux;
    // Gives the position in Nouveaux, not a pointer, because the vector moves its elements as it
    // grows. Entries there are marked Retire and not erased, since erasing one would shift the
    // positions held here.
    std::map<int32_t, size_t> NouveauxParNumero;
    std::set<int32_t> NumerosLus; // ELENOET of the records read, placed or found
    std::set<int32_t> Trouves;    // ELENOET of the pupils the base held: their groups stay as they are
    bool QuestionPosee = false, CreerClasses = false;
    // Tells a prepared set that has become empty, because each pupil of the base was met in the
    // files, from one that was never filled. GepElevesHorsGEP returns null in the second case.
    bool HorsGEPPrepare = false;
    LongSet HorsGEP{};
    // A pupils' update: the base pupil of each ELENOET read, the (pupil, group) pairs of F_EAG and
    // the groups that file names, and the pupils the files do not hold (their guardians stay).
    std::map<int32_t, uint32_t> MisAJour;
    std::vector<std::pair<uint32_t, uint32_t>> GroupesMAJ;
    // Groups that occur in F_EAG for whichever pupil. RegrouperElevesGep takes a pupil out of a
    // group only if the group is in this set, so groups the file does not speak of keep their
    // pupils.
    std::set<uint32_t> GroupesNommes;
    LongSet HorsGEPMAJ{};
    // What the matching sees of this run. ImportGEPEnCours points at this member, and its
    // callbacks hold the address of the whole struct, so the struct must not be copied or moved
    // once ElevesGep has set it up.
    ImportGEPPourCorrespondances Correspondances;

    ElevesLusGep() {
        LongSetInitialiser(HorsGEP);
        LongSetInitialiser(HorsGEPMAJ);
    }
    // The global pointer would dangle once the state goes, so it is cleared here, but only if it
    // still points at this run's member: a value set by something else is left alone. The two sets
    // opened in the constructor are then released by hand.
    ~ElevesLusGep() {
        if (ImportGEPEnCours == &Correspondances) {
            ImportGEPEnCours = nullptr;
            CodeEtablissementGEPEnCours.clear();
        }
        LongSetLiberer(HorsGEP);
        LongSetLiberer(HorsGEPMAJ);
    }
};

namespace {

constexpr const char* kGenreElevesGep = "GepGenreEleves";
constexpr const char* kGenreResponsablesGep = "GepGenreResponsables";
constexpr const char* kGenreReferencesGep = "GepGenreReferencesEleves";
constexpr const char* kGenreGroupesElevesGep = "GepGenreGroupesEleves";

std::string CoupeEleves(const std::string& s, size_t n) { return s.substr(0, n); }

std::string MinusculesEleves(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}

bool NouveauxElevesGep() { return (ChoixImportGep() & kGepConstruction) == 0; }

double PremierJourGep() { return FichierBaseTables.LireCalendrier().PremierJour; }

// The state of the run's pupils, made at its first use: with the new-pupils option, every pupil of
// the base starts among those the files do not hold, and the matching sees the import as running.
ElevesLusGep& ElevesGep() {
    // Taken by reference so that the assignment below reaches the run's state, and stored before
    // the state is filled. A state already there is returned as it is: the scans and callbacks are
    // set up once per run.
    auto& p = EtatGep().Eleves;
    if (!p) {
        p = std::make_shared<ElevesLusGep>();
        ElevesLusGep& s = *p;
        const uint8_t f = ChoixImportGep();
        if ((f & kGepNouveauxEleves) && !(f & kGepConstruction)) {
            // The predicate adds the pupil to the set and returns false, so the search finds no
            // match and goes through the whole table. A pupil with a zero Ident is not added.
            // LireElevesGep then removes those it finds, and what remains is missing from the
            // files.
            ChercherDansUnite(UniteEleves(), [&] {
                if (EleveCourant().Ident) LongSetAjouter(EleveCourant().Ident, s.HorsGEP);
                return false;
            });
            s.HorsGEPPrepare = true;
        }
        if ((f & kGepMAJEleves) && !(f & kGepConstruction)) {
            ChercherDansUnite(UniteEleves(), [&] {
                if (EleveCourant().Ident) LongSetAjouter(EleveCourant().Ident, s.HorsGEPMAJ);
                return false;
            });
            // The list of changes must exist before the first pupil is updated:
            // MettreAJourElevesGep adds class changes to it, and GepConfirmerChangementsEleves
            // returns at once when there is no list.
            CreerChangementsClasses();
        }
        if (!(f & kGepConstruction) && (f & (kGepNouveauxEleves | kGepMAJEleves))) {
            CreerCorrespondancesEleves();
            s.Correspondances.NouveauxEleves = (f & kGepNouveauxEleves) != 0;
            s.Correspondances.MiseAJourEleves = (f & kGepMAJEleves) != 0;
            s.Correspondances.ElevesHorsGEP = s.HorsGEPPrepare ? &s.HorsGEP : nullptr;
            s.Correspondances.ElevesHorsGEPMAJ = (f & kGepMAJEleves) ? &s.HorsGEPMAJ : nullptr;
            s.Correspondances.Responsables = DonneeGepChoisie("GepRubriqueResponsables");
            s.Correspondances.Scolarite = DonneeGepChoisie("GepRubriqueScolarite");
            // The callbacks keep a plain pointer and not the shared one: they are stored inside
            // the state itself, and a shared pointer would make the state own itself and never be
            // freed.
            ElevesLusGep* etat = &s;
            s.Correspondances.ClasseNouvelEleve = [etat](const std::string& nom, const std::string& prenom, uint32_t& classe) {
                for (const ElevesLusGep::Nouveau& n : etat->Nouveaux)
                    if (!n.Retire && n.Identite.Nom == nom && n.Identite.Prenom == prenom) {
                        classe = n.Classe;
                        return true;
                    }
                return false;
            };
            s.Correspondances.RetirerNouvelEleve = [etat](const std::string& nom, const std::string& prenom) {
                for (ElevesLusGep::Nouveau& n : etat->Nouveaux)
                    if (!n.Retire && n.Identite.Nom == nom && n.Identite.Prenom == prenom) {
                        // Once marked, the entry is skipped by both callbacks, and
                        // GepNouveauxElevesCrees leaves the pupil out of its list.
                        n.Retire = true;
                        return;
                    }
            };
            ImportGEPEnCours = &s.Correspondances;
        }
    }
    return *p;
}

// A whole number of the file, or false.
bool NombreGep(const std::string& texte, int32_t& valeur) {
    if (texte.empty()) return false;
    // from_chars accepts neither leading spaces nor a plus sign, and the end pointer must reach
    // the end of the text: "12" reads as 12, while "12A" and " 12" are refused, as is a number too
    // large for 32 bits. A minus sign is accepted, so a caller that needs a positive number tests
    // for it.
    const auto r = std::from_chars(texte.data(), texte.data() + texte.size(), valeur);
    return r.ec == std::errc() && r.ptr == texte.data() + texte.size();
}

// Stops the run with an exception that names the field and the current file. Readers use it for a
// value the import cannot do without, in contrast with EcarterGep, which notes a reason and lets
// the reading go on.
[[noreturn]] void ValeurIllisibleGep(const char* champ) {
    const std::string fichier = EtatGep().NomFichier;
    throw ErreurDBase(FormaterTexte(TraduireCle("DBaseValeurIllisible_SS"), {std::string(champ), fichier}));
}

// A date that does not read counts as none.
double DateOuRienGep(const FichierDBase& f, const char* champ) {
    try {
        return f.LireDate(champ);
    } catch (const ErreurDBase&) {
        return 0;
    }
}

// Called before the cut to 13 characters, so that separators do not use up the room: ten digits
// written in pairs with spaces between them take 14 characters, and 10 once the spaces are gone.
std::string SansSeparateursGep(const std::string& s) {
    std::string r;
    for (char c : s)
        if (c != ' ' && c != '-' && c != '/' && c != '.') r += c;
    return r;
}

// Plain ASCII in capitals: accents of the 1252 code page folded, so that a telephone entry's name
// meets the guardian's however either is written.
std::string AsciiMajusculesGep(const std::string& s) {
    static const std::string avec = "\xC0\xC1\xC2\xC3\xC4\xC5\xC7\xC8\xC9\xCA\xCB\xCC\xCD\xCE\xCF\xD1\xD2\xD3\xD4\xD5\xD6\xD9\xDA\xDB\xDC\xDD"
                                    "\xE0\xE1\xE2\xE3\xE4\xE5\xE7\xE8\xE9\xEA\xEB\xEC\xED\xEE\xEF\xF1\xF2\xF3\xF4\xF5\xF6\xF9\xFA\xFB\xFC\xFD\xFF";
    // Runs parallel to the string above: the letter at position i replaces the byte found there at
    // position i. Both must keep the same length and order, or a letter would be folded into a
    // wrong one or read past the end.
    static const std::string sans = "AAAAAACEEEEIIIINOOOOOUUUUYAAAAAACEEEEIIIINOOOOOUUUUYY";
    std::string r;
    for (char c : s) {
        const size_t i = avec.find(c);
        r += i == std::string::npos ? char(std::toupper(static_cast<unsigned char>(c))) : sans[i];
    }
    return r;
}

// Goes through ElevesGep(), so a first call sets up the state of the run. The 0 does not say
// whether the code was empty or unknown; where that matters, as for the regime in
// MettreAJourElevesGep, the caller tests the text itself.
uint32_t CodeGep(const std::string& nature, const std::string& code) {
    const auto& codes = ElevesGep().Codes;
    const auto it = codes.find({nature, code});
    return it == codes.end() ? 0 : it->second;
}

uint32_t ClasseEleveGepDeNom(const std::string& nom) {
    if (nom.empty()) return 0;
    return ChercherDansUnite(UniteClasses(), [&] { return ClasseCourante().Nom.Texte() == CoupeEleves(nom, 30); });
}

// Tells whether the classes' file read in this run holds the code, which is not the same as the
// base having the class: that is what ClasseEleveGepDeNom answers. The row found is not used
// further.
bool DivisionLueGep(const std::string& code) {
    LigneGepDivision cle{}, d{};
    cle.Code.Affecter(CoupeEleves(code, 30));
    return !code.empty() && ChercherLigneImport(GepDivisions, kIndexGepCle, cle, d);
}

// Both codes must match, each on at most 6 characters. With both empty no search is made, since it
// could stop at a record without codes; with one empty the search is made and wants the stored one
// empty too.
uint32_t MefEleveGepDeCodes(const std::string& formation, const std::string& specialite) {
    if (formation.empty() && specialite.empty()) return 0;
    return ChercherDansUnite(UniteMefs(), [&] {
        return MefCourant().CodeFormation.Texte() == CoupeEleves(formation, 6) && MefCourant().CodeSpecialite.Texte() == CoupeEleves(specialite, 6);
    });
}

uint32_t MatiereGepDeCode(const std::string& code) {
    if (code.empty()) return 0;
    return ChercherDansUnite(UniteMatieres(), [&] { return MatiereCourante().Code.Texte() == CoupeEleves(code, 16); });
}

uint32_t EtablissementGepDeCode(const std::string& code) {
    if (code.empty()) return 0;
    return ChercherDansUnite(UniteEtablissements(), [&] { return EtablissementCourant().Code.Texte() == CoupeEleves(code, 8); });
}

// The pupil of that identity (names without regard to case, as the base's index compares them),
// made current; 0 when none.
uint32_t EleveGepDIdentite(const std::string& nom, const std::string& prenom, double naissance) {
    if (!ElevesTrouverParNomPrenomDate(nom, prenom, naissance)) return 0;
    const Eleve& e = EleveCourant();
    // The record the search stops on is compared again, the names in lower case and the birth date
    // to the exact value, so that a pupil who merely comes near the identity is not taken for the
    // one asked for.
    if (MinusculesEleves(e.Nom.Texte()) != MinusculesEleves(nom) || MinusculesEleves(e.Prenom.Texte()) != MinusculesEleves(prenom) ||
        e.DateNaissance != naissance)
        return 0;
    return NumeroEleveCourant();
}

std::string NomEleveGep(const std::string& nom, const std::string& prenom) { return nom + " " + prenom; }

// ---- F_TABN, F_SIT, F_ETO, F_TCDP

bool LireNomenclaturesGep(const FichierDBase& f) {
    const std::string nature = CoupeEleves(ChampGep(f, "TABNAT"), 2), code = CoupeEleves(ChampGep(f, "TABCOD"), 2);
    std::string libelle = CoupeEleves(ChampGep(f, "TABLIL"), 35);
    uint32_t numero = 0;
    if (nature == "CS" || nature == "PC" || nature == "SE") {
        // The three natures share one table and are told apart by the kind stored with the label:
        // 0 for CS, 1 for PC, 3 for SE. The same label may stand under several kinds, which is why
        // label and kind are both compared after the search.
        const uint8_t genre = nature == "CS" ? 0 : nature == "PC" ? 1 : 3;
        if (EnumerationsTrouverParLibelle(libelle, genre) && EnumerationCourante().Libelle.Texte() == libelle &&
            EnumerationCourante().Genre == genre) {
            numero = NumeroCourant(UniteEnumerations());
            CompterGep(kGenreReferencesGep, &BilanImportGep::Compte::Trouves);
        } else if (CreerEnumeration(libelle, genre) && EnumerationsTrouverParLibelle(libelle, genre)) {
            numero = NumeroCourant(UniteEnumerations());
            CompterGep(kGenreReferencesGep, &BilanImportGep::Compte::Crees);
        }
    } else if (nature == "RG") {
        // The label was cut to 35 characters above, so the long wording arrives as exactly the 35
        // characters compared here. It is replaced by a form of 30 characters before the search,
        // so that search and creation use the same short label.
        if (libelle == "DEMI-PENSIONNAIRE DANS L'ETABLISSEM") libelle = "DEMI-PENSIONNAIRE DANS L'ETAB.";
        if (libelle == "DEMI-PENSIONNAIRE HORS L'ETABLISSEM") libelle = "DEMI-PENSIONNAIRE HORS L'ETAB.";
        numero = TrouverRegimeEleve(libelle);
        if (numero) {
            CompterGep(kGenreReferencesGep, &BilanImportGep::Compte::Trouves);
        } else if (CreerRegimeEleve(libelle, 0)) {
            numero = TrouverRegimeEleve(libelle);
            CompterGep(kGenreReferencesGep, &BilanImportGep::Compte::Crees);
        }
    } else {
        return false; // another nature is not the pupils'
    }
    if (!numero) {
        EcarterGep(kGenreReferencesGep, FormaterTexte(TraduireCle("GepRaisonCreationRefusee_S"), {libelle}));
        return false;
    }
    ElevesGep().Codes.emplace(std::make_pair(nature, code), numero);
    return false;
}

bool LireSituationsGep(const FichierDBase& f) {
    const std::string code = CoupeEleves(ChampGep(f, "SIT_LIB4"), 4), libelle = CoupeEleves(ChampGep(f, "SIT_LIB40"), 40);
    // Code and label must both match, so a known code with another label gives a new situation.
    // The lambda serves twice: to find an existing row, and to fetch the number of the row just
    // created.
    const auto meme = [&] { return SituationCourante().Code.Texte() == code && SituationCourante().Libelle.Texte() == libelle; };
    uint32_t numero = ChercherDansUnite(UniteSituations(), meme);
    if (numero) {
        CompterGep(kGenreReferencesGep, &BilanImportGep::Compte::Trouves);
    } else if (CreerSituation(code, libelle)) {
        numero = ChercherDansUnite(UniteSituations(), meme);
        CompterGep(kGenreReferencesGep, &BilanImportGep::Compte::Crees);
    }
    if (!numero) {
        EcarterGep(kGenreReferencesGep, FormaterTexte(TraduireCle("GepRaisonCreationRefusee_S"), {libelle}));
        return false;
    }
    // The guardians' file refers to a situation by SIT_COD, not by the SIT_LIB4 code stored in the
    // base, hence this map. It has to be filled before LireResponsablesGep runs, which looks the
    // situations up while it stages the pairs.
    ElevesGep().Situations.emplace(CoupeEleves(ChampGep(f, "SIT_COD"), 1), numero);
    return false;
}

bool LireEtablissementsOrigineGep(const FichierDBase& f) {
    const std::string code = CoupeEleves(ChampGep(f, "ETOCOD"), 8);
    if (EtablissementGepDeCode(code)) {
        CompterGep(kGenreReferencesGep, &BilanImportGep::Compte::Trouves);
        return false;
    }
    const std::string cp = ChampGep(f, "ETOCPL"), ville = ChampGep(f, "ETOBDS");
    if (CreerEtablissement(code, ChampGep(f, "ETOSIG"), ChampGep(f, "ETONOM"), cp.empty() ? ville : cp + " " + ville))
        CompterGep(kGenreReferencesGep, &BilanImportGep::Compte::Crees);
    else
        EcarterGep(kGenreReferencesGep, FormaterTexte(TraduireCle("GepRaisonCreationRefusee_S"), {code}));
    return false;
}

bool LireLieuxGep(const FichierDBase& f) {
    const std::string nature = ChampGep(f, "CDPNAT");
    if (nature.empty()) return false;
    ElevesLusGep& s = ElevesGep();
    const std::string dpt = ChampGep(f, "CDPDPT"), libelle = ChampGep(f, "CDPLIB");
    // Drops the first of three characters: "075" gives "75" and "02A" gives "2A"; a value of one
    // character is kept whole. GepChercherLieu shortens the codes up to "095" in the same way, so
    // both sides build the same label for a commune.
    const std::string deux = dpt.size() > 1 ? dpt.substr(1, 2) : dpt;
    switch (nature[0]) {
    case 'C':
        s.Lieux.insert(CoupeEleves(libelle + " (" + deux + ")", 30));
        break;
    case 'D':
        // The bounds are compared as text, which suits codes of three characters. Strictly between
        // 970 and 990 the department's own label is taken as a place; the others go to
        // Departements under their short code, where the first one read is kept.
        if (dpt > "970" && dpt < "990") s.Lieux.insert(CoupeEleves(libelle, 30));
        else s.Departements.emplace(deux, CoupeEleves(libelle, 30));
        break;
    case 'P':
        // A country is kept twice: by code for GepChercherPays, which creates the record when a
        // pupil or guardian needs it, and by label as a possible birthplace.
        s.Pays.emplace(CoupeEleves(ChampGep(f, "CDPCOP"), 3), CoupeEleves(libelle, 30));
        s.Lieux.insert(CoupeEleves(libelle, 30));
        break;
    default:
        break;
    }
    return false;
}

// ---- F_ERE

// The telephone numbers of an entry go to the guardian it names.
void TelephonesDuResponsableGep(BlocResponsable& b, const std::string& personnel, const std::string& travail) {
    std::string p = personnel;
    p.erase(0, p.find_first_not_of(' ') == std::string::npos ? p.size() : p.find_first_not_of(' '));
    // The home number goes to the mobile or the fixed field. The work number takes the mobile
    // field only if that is still empty. Two 06 numbers thus give mobile and office, while a fixed
    // home number with an 06 work number gives fixed and mobile and leaves the office field alone.
    const bool mobile = p.rfind("06", 0) == 0;
    (mobile ? b.TelPortable : b.TelFixe).Affecter(CoupeEleves(p, 20));
    if (travail.rfind("06", 0) == 0 && b.TelPortable.Texte().empty()) b.TelPortable.Affecter(CoupeEleves(travail, 20));
    else b.TelBureau.Affecter(CoupeEleves(travail, 20));
}

bool LireResponsablesGep(const FichierDBase& f) {
    ElevesLusGep& s = ElevesGep();
    // The pair is built in memory. Its three telephone entries are kept beside the image because
    // the pupils receive them as contacts later, even when the name on an entry matches neither
    // guardian.
    ElevesLusGep::Paire paire;
    Responsables& r = paire.Image;
    ResponsablesInitialiserEnregistrement(r);
    const double enfants = f.LireNombre("ERETE"), second = f.LireNombre("EREEC");
    if (enfants != 0) r.NbEnfantsACharge = int32_t(enfants);
    if (second != 0) r.NbEnfantsSecondDegre = int32_t(second);
    const auto adresse = [&](const char* champ) {
        std::string a = CoupeEleves(f.LireChaine(champ), 32);
        while (!a.empty() && a.back() == ' ') a.pop_back();
        return a;
    };
    const auto bloc = [&](BlocResponsable& b, const char* nom, const char* prenom, const char* adr1, const char* adr2, const char* cp,
                          const char* pays, const char* ville, const char* situation, const char* csp) {
        b.Nom.Affecter(CoupeEleves(ChampGep(f, nom), 25));
        b.Prenoms.Affecter(CoupeEleves(ChampGep(f, prenom), 25));
        b.Adresse1.Affecter(adresse(adr1));
        if (adr2) b.Adresse2.Affecter(adresse(adr2));
        b.CodePostal.Affecter(CoupeEleves(ChampGep(f, cp), 10));
        // GepChercherPays may create the country in the base at this point, although the pair
        // itself is only staged.
        b.Pays = GepChercherPays(ChampGep(f, pays));
        b.Ville.Affecter(CoupeEleves(ChampGep(f, ville), 32));
        const auto it = s.Situations.find(ChampGep(f, situation));
        b.Situation = it == s.Situations.end() ? 0 : it->second;
        b.CategorieSociale = CodeGep("CS", ChampGep(f, csp));
    };
    bloc(r.R[0], "ERENOM", "EREPRE", "EREADR", "EREADRS", "ERECLD", "EREPAY", "ERELCOM", "ERESITU", "ERECSP");
    r.R[0].DestinataireBulletin = 1;
    r.R[0].DestinataireCourrier = 1;
    bloc(r.R[1], "EREANOM", "EREAPRE", "EREAADR", nullptr, "EREACLD", "EREAPAY", "EREALCOM", "EREASITU", "EREACSP");
    // An empty field of the second guardian counts as equal to the first one's. His bulletin flag
    // is 1 as soon as one filled field differs: the same street with an empty postal code gives 0,
    // another town alone gives 1.
    const auto differe = [](const auto& a, const auto& b) { return !a.Texte().empty() && a.Texte() != b.Texte(); };
    const BlocResponsable &b1 = r.R[0], &b2 = r.R[1];
    r.R[1].DestinataireBulletin = differe(b2.Adresse1, b1.Adresse1) || differe(b2.Adresse2, b1.Adresse2) ||
                                          differe(b2.CodePostal, b1.CodePostal) || differe(b2.Ville, b1.Ville)
                                      ? 1
                                      : 0;
    r.R[1].DestinataireCourrier = 0;
    const std::string nom1 = AsciiMajusculesGep(b1.Nom.Texte() + " " + b1.Prenoms.Texte());
    const std::string nom2 = AsciiMajusculesGep(b2.Nom.Texte() + " " + b2.Prenoms.Texte());
    // Entries are numbered 1 to 3 in the field names and 0 to 2 in the array. An entry whose name
    // folds to the same capitals as a guardian's also fills that guardian's numbers; the first
    // guardian is tried first, so one entry never serves both.
    for (int n = 0; n < 3; ++n) {
        const std::string suffixe = std::to_string(n + 1);
        ElevesLusGep::EntreeTelephone& t = paire.Telephones[n];
        t.Nom = CoupeEleves(ChampGep(f, ("ERENP" + suffixe).c_str()), 20);
        t.Personnel = CoupeEleves(SansSeparateursGep(f.LireChaine("EREPP" + suffixe)), 13);
        t.Travail = CoupeEleves(SansSeparateursGep(f.LireChaine("EREEP" + suffixe)), 13);
        const std::string cle = AsciiMajusculesGep(t.Nom);
        if (t.Nom.empty()) continue;
        if (cle == nom1) TelephonesDuResponsableGep(r.R[0], t.Personnel, t.Travail);
        else if (cle == nom2 && !b2.Nom.Texte().empty()) TelephonesDuResponsableGep(r.R[1], t.Personnel, t.Travail);
    }
    const std::string ereno = CoupeEleves(ChampGep(f, "ERENO"), 5);
    // ERENO stays text as the key of the pair, whereas the base's NumeroGEP needs a number. Text
    // that is not a number, or a negative one, becomes 0, which means there is no number to search
    // by.
    int32_t numero = 0;
    if (!NombreGep(ereno, numero) || numero < 0) numero = 0;
    paire.Numero = uint32_t(numero);
    r.NumeroGEP = paire.Numero;
    // emplace refuses a second pair under the same ERENO, so the first one read is kept and the
    // later one reported. ResponsablesLus becomes true with the first pair staged, not with the
    // mere reading of the file.
    if (ereno.empty() || !s.Paires.emplace(ereno, paire).second)
        EcarterGep(kGenreResponsablesGep, FormaterTexte(TraduireCle("GepRaisonDoublon_S"), {ereno}));
    else
        s.Correspondances.ResponsablesLus = true;
    return false;
}

// The guardians record of the staged pair: the base's of its number, or the one this run made, or
// made now from the staged image. 0 when the base refuses it.
uint32_t ResponsablesDePaireGep(const std::string& ereno, const ElevesLusGep::Paire& paire) {
    ElevesLusGep& s = ElevesGep();
    if (const auto it = s.PairesFaites.find(ereno); it != s.PairesFaites.end()) return it->second;
    uint32_t numero = 0;
    // The number is compared again on the record found. A pair numbered 0 goes straight to the
    // creation, since 0 is also what a record without a number holds. An existing record is not
    // overwritten with the staged image here: that is the work of ResponsablesMAJGep.
    if (paire.Numero && ResponsablesTrouverParNumeroGEP(paire.Numero) && ResponsablesCourant().NumeroGEP == paire.Numero) {
        numero = NumeroCourant(UniteResponsables());
        CompterGep(kGenreResponsablesGep, &BilanImportGep::Compte::Trouves);
    } else if (CreerResponsables(paire.Image)) {
        numero = NumeroCourant(UniteResponsables());
        CompterGep(kGenreResponsablesGep, &BilanImportGep::Compte::Crees);
    } else {
        EcarterGep(kGenreResponsablesGep, FormaterTexte(TraduireCle("GepRaisonCreationRefusee_S"), {ereno}));
    }
    if (numero) s.PairesFaites.emplace(ereno, numero);
    return numero;
}

// ---- F_ELE

void OptionsEleveGep(const FichierDBase& f, uint32_t eleve, bool enAttente, const std::string& qui) {
    // Year 1 is the current one and year 0 the one before, whose fields end in _AD. From rank 10
    // on the ending is _A: ELEOPT10_AD would have 11 characters, and a dBase field name holds 10.
    for (uint8_t annee : {uint8_t(1), uint8_t(0)}) {
        for (int32_t rang = 1; rang <= kRangsOptions; ++rang) {
            const std::string champ = annee == 1 ? "ELEOPT" + std::to_string(rang)
                                                 : rang <= 9 ? "ELEOPT" + std::to_string(rang) + "_AD" : "ELEOPT" + std::to_string(rang) + "_A";
            const std::string code = ChampGep(f, champ.c_str());
            if (code.empty()) continue;
            const uint32_t matiere = MatiereGepDeCode(code);
            if (!matiere) {
                EcarterGep(kGenreElevesGep, FormaterTexte(TraduireCle("GepRaisonOptionInconnue_SS"), {qui, code}));
                continue;
            }
            if (enAttente) {
                AjouterLigneImport(OptionsImport, LigneOptionImport{annee, matiere, eleve, rang});
                continue;
            }
            // in the order of the ranks: the first empties the year's list, the others follow it
            if (!CreerRelationMatiereEleve(matiere, eleve, rang, rang != 1, annee))
                EcarterGep(kGenreElevesGep, FormaterTexte(TraduireCle("GepRaisonOptionRefusee_SS"), {qui, code}));
        }
    }
}

// The guardians named by the pupil's link codes: the pupil's relationship and the guardian's
// civility, the guardians record written only when it changes.
void LiensResponsablesGep(const FichierDBase& f, Eleve& image, uint32_t responsables) {
    std::optional<Responsables> r = LireEnregistrement<Responsables>(UniteResponsables(), responsables);
    if (!r) return;
    Responsables apres = *r;
    const char* champs[2] = {"ELELI", "ELEALI"};
    for (int n = 0; n < 2; ++n) {
        const std::string lien = ChampGep(f, champs[n]);
        if (lien.empty()) continue;
        // Called before the PC code is looked up, so that a link that is not a number stops the
        // run even when its code is unknown. Relationship and civility are then set together or
        // not at all: without a known PC code the guardian keeps the civility he has.
        const uint32_t civilite = GepCiviliteSelonLien(lien, champs[n]);
        if (const uint32_t pc = CodeGep("PC", CoupeEleves(lien, 2))) {
            image.Libelles[n] = pc;
            apres.R[n].Civilite = civilite;
        }
    }
    // An empty link is none of the three either, so the second guardian then loses the bulletin
    // flag that a different address had given him in LireResponsablesGep.
    const std::string second = ChampGep(f, "ELEALI");
    if (second != "0" && second != "1" && second != "2") apres.R[1].DestinataireBulletin = 0;
    if (std::memcmp(&apres, &*r, sizeof apres) == 0) return;
    SurEnregistrement(UniteResponsables(), responsables, [&] { ModifierResponsables(apres); });
}

// The pupil's number of the record, read once in the file: a record without one, or with one read
// before, is left out with its reason.
bool NumeroEleveLuGep(const FichierDBase& f, ElevesLusGep& s, const std::string& qui, int32_t& elenoet) {
    if (!NombreGep(ChampGep(f, "ELENOET"), elenoet)) {
        EcarterGep(kGenreElevesGep, FormaterTexte(TraduireCle("GepRaisonEleveSansNumero_S"), {qui}));
        return false;
    }
    // The number is entered before the record's remaining checks, so a pupil who is left out later
    // still occupies it: a second record with the same ELENOET is refused even if the first was
    // not imported.
    if (!s.NumerosLus.insert(elenoet).second) {
        EcarterGep(kGenreElevesGep, FormaterTexte(TraduireCle("GepRaisonDoublon_S"), {std::to_string(elenoet) + " " + qui}));
        return false;
    }
    return true;
}

bool LireElevesGep(const FichierDBase& f) {
    ElevesLusGep& s = ElevesGep();
    const std::string division = CoupeEleves(ChampGep(f, "DIVCOD"), 30);
    const std::string nom = CoupeEleves(ChampGep(f, "ELENOM"), 25);
    std::string premier, second, reste;
    // ELEPRE may hold several first names. The first one alone takes part in the identity, here as
    // in the other readers of F_ELE; the rest go to Prenom2 and Prenom3.
    DecouperPrenoms(ChampGep(f, "ELEPRE"), premier, second, reste);
    const std::string prenom = CoupeEleves(premier, 25);
    const std::string qui = NomEleveGep(nom, prenom);
    if (division.empty()) {
        EcarterGep(kGenreElevesGep, FormaterTexte(TraduireCle("GepRaisonEleveSansClasse_S"), {qui}));
        return false;
    }
    int32_t elenoet = 0;
    if (!NumeroEleveLuGep(f, s, qui, elenoet)) return false;
    // LireDate and not DateOuRienGep: the birth date is part of the identity, so an unreadable one
    // raises the error and does not pass as 0.
    const double naissance = f.LireDate("ELEDATNAIS");
    const double premierJour = PremierJourGep();
    const std::string etablissement = CoupeEleves(EtatGep().CodeEtablissement, 8);
    CodeEtablissementGEPEnCours = etablissement;

    // a pupil of the base: not made again
    if (const uint32_t trouve = EleveGepDIdentite(nom, prenom, naissance)) {
        const Eleve avant = EleveCourant();
        // Done before the Historique test: a historical pupil is in the files all the same. He
        // then goes on below and is handled as a new pupil.
        if (s.HorsGEPPrepare) LongSetSupprimer(avant.Ident, s.HorsGEP);
        if (!avant.Historique) {
            s.Trouves.insert(elenoet);
            bool change = false;
            const double sortie = DateOuRienGep(f, "ELEDSE");
            // Both bounds are excluded: with a first day of 45000, dates from 45001 to 45363 count
            // as a departure within the year. In the assignments the modification stands before
            // "|| change", since in the other order it would be skipped once change is true.
            if (sortie > premierJour && sortie < premierJour + 364 && avant.DateSortie != sortie)
                SurEleve(trouve, [&] { change = ModifierDateSortieEleve(true, true, sortie) || change; });
            if (avant.NumeroGEP == 0)
                SurEleve(trouve, [&] { change = ModifierNumeroGEPEleve(std::to_string(elenoet) + "-" + etablissement) || change; });
            CompterGep(kGenreElevesGep, change ? &BilanImportGep::Compte::MisAJour : &BilanImportGep::Compte::Trouves);
            return false;
        }
    }
    const std::string numeroNational = CoupeEleves(ChampGep(f, "ELENONAT"), 13);
    bool enAttente = false;
    // True when the matching has a base pupil to propose. This pupil is then staged as an image,
    // and his telephones, options and groups are staged with him. In a construction the question
    // is not put and pupils are created at once.
    if (NouveauxElevesGep()) enAttente = ProposerEleveParNumero(nom, prenom, elenoet, numeroNational, naissance);

    Eleve image;
    ElevesInitialiserEnregistrement(image);
    image.Nom.Affecter(nom);
    image.Prenom.Affecter(prenom);
    image.Prenom2.Affecter(CoupeEleves(second, 25));
    image.Prenom3.Affecter(CoupeEleves(reste, 25));
    image.DateNaissance = naissance;
    image.NumeroNational.Affecter(numeroNational);
    image.NumeroGEP = elenoet;
    image.CodeGEP.Affecter(etablissement);
    image.Sexe = ChampGep(f, "ELESEXE") == "F" ? 1 : 0;
    image.Nationalite = GepChercherPays(ChampGep(f, "ELENAT"));
    const std::string commune = ChampGep(f, "ELELNAIS"), dpt = ChampGep(f, "ELEDEPNAIS"), pays = ChampGep(f, "ELECNAIS");
    if (!commune.empty() || !dpt.empty() || !pays.empty()) image.LieuNaissance = GepChercherLieu(commune, dpt, pays);
    // a field the file leaves empty says nothing: only a yes marks the pupil
    const std::string pupille = ChampGep(f, "ELEPUPI"), orphelin = ChampGep(f, "ELEORPH");
    image.PupilleNation = !pupille.empty() && pupille != "N" ? 1 : 0;
    image.Orphelin = !orphelin.empty() && orphelin != "N" ? 1 : 0;

    uint32_t classe = ClasseEleveGepDeNom(division);
    bool sansClasse = false;
    // Two policies for a missing class. Outside a construction the class is created if the hook
    // said yes, and otherwise the pupil is left out. In a construction he is created with class 0,
    // also when the base has the class but the classes' file read in this run did not name it.
    if (NouveauxElevesGep()) {
        if (!classe) {
            if (!s.QuestionPosee) {
                s.QuestionPosee = true;
                s.CreerClasses = QuestionsGepEleves.CreerClassesManquantes && QuestionsGepEleves.CreerClassesManquantes();
            }
            if (s.CreerClasses && CreerClasse(division)) {
                classe = ClasseEleveGepDeNom(division);
                CompterGep("GepGenreClasses", &BilanImportGep::Compte::Crees);
            }
        }
        // Also reached when the creation of the class was refused. The pupil gets no entry in
        // Nouveaux, so his rows in F_EAG are reported as incomplete later.
        if (!classe) {
            EcarterGep(kGenreElevesGep, FormaterTexte(TraduireCle("GepRaisonEleveClasseAbsente_SS"), {qui, division}));
            return false;
        }
    } else if (!DivisionLueGep(division) || !classe) {
        // a construction makes the pupil without the class its files lack, and says so
        classe = 0;
        sansClasse = true;
    }

    image.DateSortie = DateOuRienGep(f, "ELEDSE");
    image.Statut = CodeGep("SE", ChampGep(f, "ELESLQ"));
    image.AnneeCourante.Mef = MefEleveGepDeCodes(ChampGep(f, "MEFLCF"), ChampGep(f, "MEFLCM"));
    // The pupil's own codes come first, and the formation of his class fills in when they lead to
    // none. The previous year follows the same rule below with the previous class.
    if (!image.AnneeCourante.Mef && classe) image.AnneeCourante.Mef = MefDeClasse(classe);
    image.AnneeCourante.Regime = CodeGep("RG", ChampGep(f, "ELEREG"));
    image.AnneeCourante.Redoublant = ChampGep(f, "ELEDOUBL") == "O" ? 1 : 0;
    const std::string divisionAvant = ChampGep(f, "DIVCOD_AD");
    // Last year's class is taken only if the classes' file of this run names it; otherwise the
    // field stays empty even when the base has a class of that name.
    if (DivisionLueGep(divisionAvant)) image.ClassePrecedente = ClasseEleveGepDeNom(divisionAvant);
    image.AnneePrecedente.Mef = MefEleveGepDeCodes(ChampGep(f, "MEFLCF_AD"), ChampGep(f, "MEFLCM_AD"));
    if (!image.AnneePrecedente.Mef && image.ClassePrecedente) image.AnneePrecedente.Mef = MefDeClasse(image.ClassePrecedente);
    image.AnneePrecedente.Etablissement = EtablissementGepDeCode(ChampGep(f, "ETOCOD_AD"));
    image.DateEntree = DateOuRienGep(f, "ELEDEE");
    image.DernierEtablissement = EtablissementGepDeCode(ChampGep(f, "ETOCOD_EP"));

    const std::string ereno = CoupeEleves(ChampGep(f, "ERENO"), 5);
    const auto paire = s.Paires.find(ereno);
    const bool avecPaire = !ereno.empty() && paire != s.Paires.end();
    // The guardians come before the pupil: his record holds their number, and LiensResponsablesGep
    // fills his Libelles in the image, which has to happen before the image is written.
    if (avecPaire) {
        image.Responsables = ResponsablesDePaireGep(ereno, paire->second);
        if (image.Responsables) LiensResponsablesGep(f, image, image.Responsables);
    } else {
        // the links are still read: a code that is not a number stops the run in every mode
        for (const char* champ : {"ELELI", "ELEALI"})
            if (const std::string lien = ChampGep(f, champ); !lien.empty()) GepCiviliteSelonLien(lien, champ);
        if (!ereno.empty()) EcarterGep(kGenreResponsablesGep, FormaterTexte(TraduireCle("GepRaisonResponsablesInconnus_SS"), {qui, ereno}));
    }

    uint32_t eleve = 0;
    if (enAttente) {
        if (!AjouterImageEleve(image, classe)) {
            EcarterGep(kGenreElevesGep, FormaterTexte(TraduireCle("GepRaisonDoublon_S"), {qui}));
            return false;
        }
        // From here on eleve numbers a staged image and not a base pupil, so each use of it below
        // looks at enAttente first.
        eleve = DerniereImageEleve();
    } else {
        Eleve copie = image;
        if (!CreerEleveDepuisEnregistrement(copie, classe)) {
            EcarterGep(kGenreElevesGep, FormaterTexte(TraduireCle("GepRaisonCreationRefusee_S"), {qui}));
            return false;
        }
        eleve = NumeroEleveCourant();
        CompterGep(kGenreElevesGep, &BilanImportGep::Compte::Crees);
        if (sansClasse) EcarterGep(nullptr, FormaterTexte(TraduireCle("GepRaisonEleveCreeSansClasse_SS"), {qui, division}));
    }
    // size() before the push_back is the position the new entry is about to take, so these two
    // lines must stay in this order.
    s.NouveauxParNumero[elenoet] = s.Nouveaux.size();
    s.Nouveaux.push_back({{nom, prenom, naissance}, eleve, classe, enAttente, false});

    if (avecPaire) {
        for (int32_t n = 1; n <= 3; ++n) {
            const ElevesLusGep::EntreeTelephone& t = paire->second.Telephones[size_t(n - 1)];
            // An entry is kept as soon as one of its three fields is filled, and it keeps its
            // rank: with the second entry empty, the numbers written are 1 and 3.
            if (t.Nom.empty() && t.Personnel.empty() && t.Travail.empty()) continue;
            if (enAttente) {
                TelephoneEleve tel{};
                tel.Eleve = eleve;
                tel.Numero = n;
                tel.Nom.Affecter(t.Nom);
                tel.Domicile.Affecter(t.Personnel);
                tel.Bureau.Affecter(t.Travail);
                AjouterLigneImport(TelephonesImport, tel);
            } else if (!CreerTelephoneEleve(eleve, n, t.Nom, t.Personnel, t.Travail)) {
                EcarterGep(kGenreElevesGep, FormaterTexte(TraduireCle("GepRaisonTelephoneRefuse_S"), {qui}));
            }
        }
    }
    OptionsEleveGep(f, eleve, enAttente, qui);
    return false;
}

// F_ELE for an absences' import: the pupils found only gain their GEP identifier.
bool LireElevesAbsencesGep(const FichierDBase& f) {
    // Records without a class or a number are passed over without a report, whereas LireElevesGep
    // gives a reason for each. A number that does not read stops the run here.
    if (ChampGep(f, "DIVCOD").empty()) return false;
    const std::string texte = ChampGep(f, "ELENOET");
    if (texte.empty()) return false;
    int32_t elenoet = 0;
    if (!NombreGep(texte, elenoet)) ValeurIllisibleGep("ELENOET");
    std::string premier, second, reste;
    DecouperPrenoms(ChampGep(f, "ELEPRE"), premier, second, reste);
    const std::string nom = CoupeEleves(ChampGep(f, "ELENOM"), 25), prenom = CoupeEleves(premier, 25);
    const uint32_t eleve = EleveGepDIdentite(nom, prenom, f.LireDate("ELEDATNAIS"));
    if (!eleve) {
        EcarterGep(kGenreElevesGep, FormaterTexte(TraduireCle("GepRaisonEleveIntrouvable_S"), {NomEleveGep(nom, prenom)}));
        return false;
    }
    const std::string code = CoupeEleves(EtatGep().CodeEtablissement, 8);
    // EleveGepDIdentite left the pupil current, so his number and school code are compared
    // directly. Both must agree; otherwise both are rewritten together, in the form number, dash,
    // school code.
    if (EleveCourant().NumeroGEP == elenoet && EleveCourant().CodeGEP.Texte() == code) {
        CompterGep(kGenreElevesGep, &BilanImportGep::Compte::Trouves);
        return false;
    }
    ModifierNumeroGEPEleve(std::to_string(elenoet) + "-" + code);
    CompterGep(kGenreElevesGep, &BilanImportGep::Compte::MisAJour);
    return false;
}

// ---- F_EAG

bool LireLiensGroupesElevesGep(const FichierDBase& f) {
    ElevesLusGep& s = ElevesGep();
    const std::string code = ChampGep(f, "GROCOD"), texte = ChampGep(f, "ELENOET");
    if (texte.empty()) {
        EcarterGep(kGenreGroupesElevesGep, FormaterTexte(TraduireCle("GepRaisonGroupeEleveIncomplet_SS"), {code, texte}));
        return false;
    }
    int32_t elenoet = 0;
    if (!NombreGep(texte, elenoet)) ValeurIllisibleGep("ELENOET");
    const uint32_t ident = code.empty() ? 0 : GroupeIdentParNom(CoupeEleves(code, 16));
    const uint32_t groupe = ident ? GroupeNumeroParIdent(ident) : 0;
    const auto it = s.NouveauxParNumero.find(elenoet);
    // Tested before the search among the new pupils: a pupil the base already held keeps his
    // groups, and his row counts as found whether or not he belongs to that group.
    if (groupe && s.Trouves.count(elenoet)) {
        CompterGep(kGenreGroupesElevesGep, &BilanImportGep::Compte::Trouves);
        return false;
    }
    // Covers an unknown group as well as a pupil whose F_ELE record was left out or not read yet,
    // so this file has to come after F_ELE.
    if (!groupe || it == s.NouveauxParNumero.end()) {
        EcarterGep(kGenreGroupesElevesGep, FormaterTexte(TraduireCle("GepRaisonGroupeEleveIncomplet_SS"), {code, texte}));
        return false;
    }
    const ElevesLusGep::Nouveau& n = s.Nouveaux[it->second];
    const double debut = PremierJourGep(), fin = debut + 364;
    if (n.EnAttente) {
        AjouterLigneImport(GroupesImport, LigneGroupeImport{groupe, n.Eleve, debut, fin});
        return false;
    }
    if (GroupeAjouterEleve(n.Eleve, groupe, debut, fin)) CompterGep(kGenreGroupesElevesGep, &BilanImportGep::Compte::Crees);
    else EcarterGep(kGenreGroupesElevesGep, FormaterTexte(TraduireCle("GepRaisonGroupeEleveIncomplet_SS"), {code, texte}));
    return false;
}


// ---- F_ELE and F_EAG for a pupils' update

struct OptionMAJGep {
    uint8_t Annee;
    int32_t Rang;
    uint32_t Matiere;
    bool operator==(const OptionMAJGep&) const = default;
    bool operator<(const OptionMAJGep& o) const { return std::tie(Annee, Rang, Matiere) < std::tie(o.Annee, o.Rang, o.Matiere); }
};

std::vector<OptionMAJGep> OptionsStockeesMAJGep(uint32_t eleve) {
    std::vector<OptionMAJGep> v;
    // The list travels through the callback's untyped argument, since the lambda captures nothing.
    // Returning false goes on to the next option, and both years end up in one list, sorted below
    // for the comparison.
    SurEleve(eleve, [&] {
        for (uint8_t annee : {uint8_t(1), uint8_t(0)})
            ParcourirMatieresDeEleve([](void* d) {
                const RelationMatiereEleve& r = RelationMatiereEleveCourante();
                static_cast<std::vector<OptionMAJGep>*>(d)->push_back({r.Annee, r.Rang, r.Matiere});
                return false;
            }, &v, annee);
    });
    std::sort(v.begin(), v.end());
    return v;
}

// The options of both years as the file gives them: the pupil's are replaced only when they differ,
// so that the same file read again writes nothing.
void OptionsMAJGep(const FichierDBase& f, uint32_t eleve, bool enAttente, const std::string& qui) {
    std::vector<OptionMAJGep> voulues;
    for (uint8_t annee : {uint8_t(1), uint8_t(0)})
        for (int32_t rang = 1; rang <= kRangsOptions; ++rang) {
            const std::string champ = annee == 1 ? "ELEOPT" + std::to_string(rang)
                                                 : rang <= 9 ? "ELEOPT" + std::to_string(rang) + "_AD" : "ELEOPT" + std::to_string(rang) + "_A";
            const std::string code = ChampGep(f, champ.c_str());
            if (code.empty()) continue;
            if (const uint32_t matiere = MatiereGepDeCode(code)) voulues.push_back({annee, rang, matiere});
            else EcarterGep(kGenreElevesGep, FormaterTexte(TraduireCle("GepRaisonOptionInconnue_SS"), {qui, code}));
        }
    // A record without a usable option leaves the stored ones alone and does not clear them.
    if (voulues.empty()) return;
    if (enAttente) {
        for (const OptionMAJGep& o : voulues) AjouterLigneImport(OptionsImport, LigneOptionImport{o.Annee, o.Matiere, eleve, o.Rang});
        return;
    }
    // The comparison needs sorted lists, while the writing needs the order of the file, in which
    // rank 1 of a year comes before its others. Hence a sorted copy beside voulues.
    std::vector<OptionMAJGep> triees = voulues;
    std::sort(triees.begin(), triees.end());
    if (OptionsStockeesMAJGep(eleve) == triees) return;
    // Both years are emptied explicitly. CreerRelationMatiereEleve empties a year just with its
    // rank 1, so a file that starts at rank 2, or that fills one year alone, would leave old
    // options behind.
    SurEleve(eleve, [] {
        SupprimerOptionsEleve(1);
        SupprimerOptionsEleve(0);
    });
    for (const OptionMAJGep& o : voulues)
        if (!CreerRelationMatiereEleve(o.Matiere, eleve, o.Rang, o.Rang != 1, o.Annee))
            EcarterGep(kGenreElevesGep, FormaterTexte(TraduireCle("GepRaisonOptionRefusee_SS"), {qui, std::to_string(o.Rang)}));
}

struct TelephoneMAJGep {
    int32_t Numero;
    std::string Nom, Domicile, Bureau;
    bool operator==(const TelephoneMAJGep&) const = default;
};

// The contact telephones of the pair: the pupil's replaced only when they differ.
void TelephonesMAJGep(const ElevesLusGep::Paire& paire, uint32_t eleve, bool enAttente, const std::string& qui) {
    std::vector<TelephoneMAJGep> voulus;
    for (int32_t n = 1; n <= 3; ++n) {
        const ElevesLusGep::EntreeTelephone& t = paire.Telephones[size_t(n - 1)];
        if (t.Nom.empty() && t.Personnel.empty() && t.Travail.empty()) continue;
        voulus.push_back({n, CoupeEleves(t.Nom, 45), CoupeEleves(t.Personnel, 20), CoupeEleves(t.Travail, 20)});
    }
    if (voulus.empty()) return;
    if (enAttente) {
        for (const TelephoneMAJGep& t : voulus) {
            TelephoneEleve tel{};
            tel.Eleve = eleve;
            tel.Numero = t.Numero;
            tel.Nom.Affecter(t.Nom);
            tel.Domicile.Affecter(t.Domicile);
            tel.Bureau.Affecter(t.Bureau);
            AjouterLigneImport(TelephonesImport, tel);
        }
        return;
    }
    std::vector<TelephoneMAJGep> stockes;
    SurEleve(eleve, [&] {
        EleveParcourirTelephones([](void* d) {
            const TelephoneEleve& t = TelephoneCourant();
            static_cast<std::vector<TelephoneMAJGep>*>(d)->push_back({t.Numero, t.Nom.Texte(), t.Domicile.Texte(), t.Bureau.Texte()});
            return false;
        }, &stockes);
    });
    // voulus is in number order by the way it is built, so the stored list is brought to the same
    // order before the two are compared element by element.
    std::sort(stockes.begin(), stockes.end(), [](const auto& a, const auto& b) { return a.Numero < b.Numero; });
    if (stockes == voulus) return;
    // The rows are deleted from the list collected above and not during the walk, which would lose
    // the row it stands on. All the old numbers go, also those the file no longer holds.
    SurEleve(eleve, [&] {
        for (const TelephoneMAJGep& t : stockes)
            if (ChercherTelephoneEleve(t.Numero)) TelephoneSupprimer();
    });
    for (const TelephoneMAJGep& t : voulus)
        if (!CreerTelephoneEleve(eleve, t.Numero, t.Nom, t.Domicile, t.Bureau))
            EcarterGep(kGenreElevesGep, FormaterTexte(TraduireCle("GepRaisonTelephoneRefuse_S"), {qui}));
}

// Two guardians records hold the same data (the bytes after a text's end and the padding aside).
bool ResponsablesEgauxGep(const Responsables& a, const Responsables& b) {
    // CleFichier, Ident and Extrait are not compared, because ResponsablesMAJGep has just copied
    // them from the stored record. A field added to the record has to be added here as well, or a
    // change in it alone would not be written.
    if (a.NumeroGEP != b.NumeroGEP || a.NbEnfantsACharge != b.NbEnfantsACharge || a.NbEnfantsSecondDegre != b.NbEnfantsSecondDegre ||
        a.NbEnfantsDansEts != b.NbEnfantsDansEts)
        return false;
    for (int n = 0; n < 2; ++n) {
        const BlocResponsable &x = a.R[n], &y = b.R[n];
        const auto textes = [](const BlocResponsable& r) {
            return std::make_tuple(r.Nom.Texte(), r.Prenoms.Texte(), r.Adresse1.Texte(), r.Adresse2.Texte(), r.Adresse3.Texte(),
                                   r.Adresse4.Texte(), r.CodePostal.Texte(), r.Ville.Texte(), r.Email.Texte(), r.MotDePasse.Texte(),
                                   r.TelFixe.Texte(), r.TelPortable.Texte(), r.TelBureau.Texte(), r.LoginCrypte.Texte(),
                                   r.LoginENTCrypte.Texte());
        };
        const auto nombres = [](const BlocResponsable& r) {
            return std::make_tuple(r.Pays, r.Situation, r.CategorieSociale, r.Civilite, r.ResponsableUnique, r.DestinataireBulletin,
                                   r.DestinataireCourrier, r.AutorisationSMS, r.AutorisationEmail, r.AutEmailProf, r.MotDePasseMasque);
        };
        if (textes(x) != textes(y) || nombres(x) != nombres(y)) return false;
    }
    return true;
}

// The pupil's guardians rebuilt from the staged pair: what the file does not hold (telephones the
// file leaves empty, e-mail, password, logins, consents, flags, a civility the link does not give)
// comes from his former record when it is of the same pair or of none. Brothers and sisters share
// the record the first of them met. Returns the guardians record, 0 when the base refuses it.
uint32_t ResponsablesMAJGep(const FichierDBase& f, const std::string& ereno, const ElevesLusGep::Paire& paire, const Eleve& eleve,
                            Eleve& image) {
    ElevesLusGep& s = ElevesGep();
    std::optional<Responsables> ancien;
    if (eleve.Responsables) ancien = LireEnregistrement<Responsables>(UniteResponsables(), eleve.Responsables);
    Responsables r = paire.Image;
    const char* champs[2] = {"ELELI", "ELEALI"};
    // Cleared first, so that a link the file no longer gives leaves 0 and not the former
    // relationship.
    image.Libelles[0] = image.Libelles[1] = 0;
    // For a pair numbered 412, a former record numbered 412 or 0 is taken up, while one numbered
    // 587 belongs to another pair: its telephones, e-mail and passwords must not pass to the new
    // guardians.
    const bool reprendre = ancien && (ancien->NumeroGEP == paire.Numero || ancien->NumeroGEP == 0);
    // what the file does not hold, taken from a record of the same pair
    const auto codes = [](BlocResponsable& b, const BlocResponsable& a) {
        b.MotDePasse = a.MotDePasse;
        b.MotDePasseMasque = a.MotDePasseMasque;
        b.LoginCrypte = a.LoginCrypte;
        b.LoginENTCrypte = a.LoginENTCrypte;
    };
    const auto reprise = [&codes](BlocResponsable& b, const BlocResponsable& a) {
        // A telephone number the file gives wins over the stored one. The e-mail, the codes and
        // the consents have no source in the file and are taken over without a test.
        if (b.TelFixe.Texte().empty()) b.TelFixe = a.TelFixe;
        if (b.TelPortable.Texte().empty()) b.TelPortable = a.TelPortable;
        if (b.TelBureau.Texte().empty()) b.TelBureau = a.TelBureau;
        b.Email = a.Email;
        codes(b, a);
        b.AutorisationSMS = a.AutorisationSMS;
        b.AutorisationEmail = a.AutorisationEmail;
        b.AutEmailProf = a.AutEmailProf;
        b.ResponsableUnique = a.ResponsableUnique;
    };
    uint32_t civilites[2] = {0, 0};
    // Runs for brothers and sisters too, before the shared record is looked up: the relationships
    // in image belong to the pupil, and an unreadable link has to stop the run whichever of them
    // carries it.
    for (int n = 0; n < 2; ++n) {
        BlocResponsable& b = r.R[n];
        const std::string lien = ChampGep(f, champs[n]);
        const uint32_t civilite = lien.empty() ? 0 : GepCiviliteSelonLien(lien, champs[n]);
        civilites[n] = civilite;
        if (!lien.empty())
            if (const uint32_t pc = CodeGep("PC", CoupeEleves(lien, 2))) image.Libelles[n] = pc;
        if (b.Nom.Texte().empty() && b.Prenoms.Texte().empty()) {
            // an empty block keeps the codes the base gave it
            if (reprendre) codes(b, ancien->R[n]);
            continue;
        }
        // Three cases for a filled block. Without a former record just the link's civility is set.
        // With one of another pair, its two recipient flags are taken, and its civility if the
        // link gives none. With one of the same pair or of none, the rest follows through reprise.
        if (!ancien) {
            if (civilite) b.Civilite = civilite;
            continue;
        }
        const BlocResponsable& a = ancien->R[n];
        b.Civilite = civilite ? civilite : a.Civilite;
        b.DestinataireBulletin = a.DestinataireBulletin;
        b.DestinataireCourrier = a.DestinataireCourrier;
        if (reprendre) reprise(b, a);
    }
    // An earlier pupil of the pair has settled the record. What was built above for this one is
    // dropped, except the relationships already put in image.
    if (const auto it = s.PairesFaites.find(ereno); it != s.PairesFaites.end()) return it->second;
    // the record to write: the pupil's own when it is of this pair or of none, else the base's of
    // this pair's number, else a new one
    uint32_t numero = 0;
    bool deLaPaire = false;
    // Writing over a record numbered 0 also gives it the number of the pair, by which a later
    // search finds it.
    if (reprendre) numero = eleve.Responsables;
    else if (paire.Numero && ResponsablesTrouverParNumeroGEP(paire.Numero) && ResponsablesCourant().NumeroGEP == paire.Numero) {
        numero = NumeroCourant(UniteResponsables());
        deLaPaire = true;
    }
    if (numero) {
        std::optional<Responsables> stocke = LireEnregistrement<Responsables>(UniteResponsables(), numero);
        if (stocke) {
            // the pair's record a brother or sister holds: its passwords, logins, e-mail and
            // consents stay, whatever the pupil's former record was
            for (int n = 0; deLaPaire && n < 2; ++n) {
                BlocResponsable& b = r.R[n];
                const BlocResponsable& a = stocke->R[n];
                if (b.Nom.Texte().empty() && b.Prenoms.Texte().empty()) {
                    codes(b, a);
                    continue;
                }
                reprise(b, a);
                // With a former record, the first loop has already set the civility and the
                // recipient flags from it; without one they come from the record of the pair.
                if (ancien) continue;
                b.Civilite = civilites[n] ? civilites[n] : a.Civilite;
                b.DestinataireBulletin = a.DestinataireBulletin;
                b.DestinataireCourrier = a.DestinataireCourrier;
            }
            // The whole record is replaced, so its identity, its count and its extracts must be
            // carried into r: the staged image does not have them.
            r.CleFichier = stocke->CleFichier;
            r.Ident = stocke->Ident;
            r.NbEnfantsDansEts = stocke->NbEnfantsDansEts;
            for (int n = 0; n < 2; ++n) r.R[n].Extrait = stocke->R[n].Extrait;
            if (!ResponsablesEgauxGep(r, *stocke)) {
                SurEnregistrement(UniteResponsables(), numero, [&] { ModifierResponsables(r); });
                CompterGep(kGenreResponsablesGep, &BilanImportGep::Compte::MisAJour);
            } else {
                CompterGep(kGenreResponsablesGep, &BilanImportGep::Compte::Trouves);
            }
        }
    } else if (CreerResponsables(r)) {
        numero = NumeroCourant(UniteResponsables());
        CompterGep(kGenreResponsablesGep, &BilanImportGep::Compte::Crees);
    } else {
        EcarterGep(kGenreResponsablesGep, FormaterTexte(TraduireCle("GepRaisonCreationRefusee_S"), {ereno}));
    }
    if (numero) s.PairesFaites.emplace(ereno, numero);
    return numero;
}

// The date a class change takes effect: not before the year, after the pupil's last mark, and not
// before the new class's last test.
double DateChangementClasseGep(uint32_t eleve, uint32_t nouvelle, double premierJour) {
    const double sansLimite = std::numeric_limits<double>::max();
    // With a first day of 45000, a last mark on 45020 and a last test of the new class on 45030,
    // the day after the mark gives 45021 and the test raises it to 45030. max() as the limit asks
    // for the latest date of all. A change to no class has no test to wait for. The cast drops a
    // time of day.
    double d = std::max(premierJour, NotesDEleveDerniereDateAvantDe(eleve, sansLimite) + 1);
    if (nouvelle) d = std::max(d, RecupererDateDernierDevoirClasse(nouvelle, sansLimite));
    return static_cast<double>(static_cast<int64_t>(d));
}

bool MettreAJourElevesGep(const FichierDBase& f) {
    ElevesLusGep& s = ElevesGep();
    const std::string division = CoupeEleves(ChampGep(f, "DIVCOD"), 30);
    const std::string nom = CoupeEleves(ChampGep(f, "ELENOM"), 25);
    std::string premier, second, reste;
    DecouperPrenoms(ChampGep(f, "ELEPRE"), premier, second, reste);
    const std::string prenom = CoupeEleves(premier, 25);
    const std::string qui = NomEleveGep(nom, prenom);
    const double premierJour = PremierJourGep();
    const double sortie = DateOuRienGep(f, "ELEDSE");
    // A pupil without a class is still accepted when he left after the first day of the year,
    // because his departure remains to be recorded.
    if (division.empty() && !(sortie > premierJour)) {
        EcarterGep(kGenreElevesGep, FormaterTexte(TraduireCle("GepRaisonEleveSansClasse_S"), {qui}));
        return false;
    }
    int32_t elenoet = 0;
    if (!NumeroEleveLuGep(f, s, qui, elenoet)) return false;
    const double naissance = f.LireDate("ELEDATNAIS");
    const std::string etablissement = CoupeEleves(EtatGep().CodeEtablissement, 8);
    CodeEtablissementGEPEnCours = etablissement;

    uint32_t eleve = EleveGepDIdentite(nom, prenom, naissance);
    bool enAttente = false;
    if (!eleve) {
        // the matching leaves the pupils table on the base pupil it proposes
        if (ProposerEleveParNumero(nom, prenom, elenoet, CoupeEleves(ChampGep(f, "ELENONAT"), 13), naissance)) {
            enAttente = true;
            eleve = NumeroEleveCourant();
        } else {
            EcarterGep(kGenreElevesGep, FormaterTexte(TraduireCle("GepRaisonEleveIntrouvable_S"), {qui}));
            return false;
        }
    }
    const Eleve avant = EleveCourant();
    if (avant.Historique) {
        EcarterGep(kGenreElevesGep, FormaterTexte(TraduireCle("GepRaisonEleveHistorique_S"), {qui}));
        return false;
    }
    // The pupil leaves this set only when pairs of guardians were read; without them the files say
    // nothing about guardians, and everyone stays in it.
    if (!s.Paires.empty()) LongSetSupprimer(avant.Ident, s.HorsGEPMAJ);
    // a pupil waiting for the matching gets no group change: his answer is not known yet
    if (!enAttente) s.MisAJour[elenoet] = eleve;
    // Starts as the stored pupil, so that what the file does not give keeps its value; the
    // comparison with avant further down decides whether a write is needed.
    Eleve image = avant;
    if (sortie > premierJour && sortie < premierJour + 364) image.DateSortie = sortie;

    uint32_t classe = 0;
    const bool scolarite = DonneeGepChoisie("GepRubriqueScolarite");
    if (scolarite) {
        if (image.NumeroGEP == 0) image.NumeroGEP = elenoet;
        image.CodeGEP.Affecter(etablissement);
        image.Sexe = ChampGep(f, "ELESEXE") == "F" ? 1 : 0;
        image.Nationalite = GepChercherPays(ChampGep(f, "ELENAT"));
        const std::string commune = ChampGep(f, "ELELNAIS"), dpt = ChampGep(f, "ELEDEPNAIS"), pays = ChampGep(f, "ELECNAIS");
        image.LieuNaissance = commune.empty() && dpt.empty() && pays.empty() ? 0 : GepChercherLieu(commune, dpt, pays);
        if (const std::string n = CoupeEleves(ChampGep(f, "ELENONAT"), 13); !n.empty()) image.NumeroNational.Affecter(n);
        // In an update an empty field leaves the stored mark as it is; N clears it and other text
        // sets it.
        if (const std::string p = ChampGep(f, "ELEPUPI"); !p.empty()) image.PupilleNation = p != "N" ? 1 : 0;
        if (const std::string o = ChampGep(f, "ELEORPH"); !o.empty()) image.Orphelin = o != "N" ? 1 : 0;
        image.Statut = CodeGep("SE", ChampGep(f, "ELESLQ"));
        classe = ClasseEleveGepDeNom(division);
        // a class the base lacks does not take the pupil out of his own
        if (!division.empty() && !classe)
            EcarterGep(kGenreElevesGep, FormaterTexte(TraduireCle("GepRaisonEleveClasseAbsenteInchangee_SS"), {qui, division}));
        const uint32_t ancienne = LireClasseEleveEntreDates(eleve, premierJour, premierJour + 364);
        // The change is listed here and applied later by GepConfirmerChangementsEleves. For a
        // pupil of class 12, another known class lists a move and an empty DIVCOD lists a
        // departure to no class. An unknown class lists nothing, since classe is then 0 with a
        // filled division and the last test fails.
        if (classe != ancienne && !enAttente && (classe || division.empty())) {
            const double d = DateChangementClasseGep(eleve, classe, premierJour);
            AjouterEnteteChangements(avant.Ident);
            AjouterChangementClasse(avant.Ident, ancienne, classe, false, d, d + 1);
        }
        // The formation is touched only when the class was found; otherwise it would change while
        // the pupil stays where he is.
        if (classe) {
            image.AnneeCourante.Mef = MefEleveGepDeCodes(ChampGep(f, "MEFLCF"), ChampGep(f, "MEFLCM"));
            if (!image.AnneeCourante.Mef) image.AnneeCourante.Mef = MefDeClasse(classe);
        }
    }
    // a regime code the run could not translate (the code table left unread with its heading)
    // keeps the pupil's regime; an empty one clears it
    const std::string regime = ChampGep(f, "ELEREG");
    if (const uint32_t r = CodeGep("RG", regime); r || regime.empty()) image.AnneeCourante.Regime = r;
    if (const std::string d = ChampGep(f, "ELEDOUBL"); !d.empty()) image.AnneeCourante.Redoublant = d == "O" ? 1 : 0;
    // as the regime: a class the run did not place (the classes' file left unread with its heading)
    // keeps last year's class; an empty one clears it
    const std::string divisionAvant = ChampGep(f, "DIVCOD_AD");
    if (const uint32_t c = DivisionLueGep(divisionAvant) ? ClasseEleveGepDeNom(divisionAvant) : 0; c || divisionAvant.empty())
        image.ClassePrecedente = c;
    image.AnneePrecedente.Mef = MefEleveGepDeCodes(ChampGep(f, "MEFLCF_AD"), ChampGep(f, "MEFLCM_AD"));
    if (!image.AnneePrecedente.Mef && image.ClassePrecedente) image.AnneePrecedente.Mef = MefDeClasse(image.ClassePrecedente);
    image.AnneePrecedente.Etablissement = EtablissementGepDeCode(ChampGep(f, "ETOCOD_AD"));
    image.DateEntree = f.LireDate("ELEDEE"); // unreadable in an update: the run stops
    image.DernierEtablissement = EtablissementGepDeCode(ChampGep(f, "ETOCOD_EP"));

    const bool responsables = DonneeGepChoisie("GepRubriqueResponsables");
    const std::string ereno = CoupeEleves(ChampGep(f, "ERENO"), 5);
    const auto paire = s.Paires.find(ereno);
    // Guardians are touched only if the heading is chosen, the record has a code and the pair was
    // read. An unchosen heading is no reason for a report, hence the separate test further down.
    const bool avecPaire = responsables && !ereno.empty() && paire != s.Paires.end();
    if (avecPaire) {
        // A refused record gives 0, which must not detach the pupil from his present guardians.
        if (const uint32_t r = ResponsablesMAJGep(f, ereno, paire->second, avant, image)) image.Responsables = r;
    } else {
        for (const char* champ : {"ELELI", "ELEALI"})
            if (const std::string lien = ChampGep(f, champ); !lien.empty()) GepCiviliteSelonLien(lien, champ);
        if (responsables && !ereno.empty())
            EcarterGep(kGenreResponsablesGep, FormaterTexte(TraduireCle("GepRaisonResponsablesInconnus_SS"), {qui, ereno}));
    }

    if (enAttente) {
        if (!AjouterImageEleve(image, 0)) {
            EcarterGep(kGenreElevesGep, FormaterTexte(TraduireCle("GepRaisonDoublon_S"), {qui}));
            return false;
        }
    } else if (std::memcmp(&image, &avant, sizeof image) != 0) {
        bool ecrit = false;
        SurEleve(eleve, [&] { ecrit = ModifierEleve(image, true); });
        if (!ecrit) EcarterGep(kGenreElevesGep, FormaterTexte(TraduireCle("GepRaisonCreationRefusee_S"), {qui}));
        else CompterGep(kGenreElevesGep, &BilanImportGep::Compte::MisAJour);
    } else {
        CompterGep(kGenreElevesGep, &BilanImportGep::Compte::Trouves);
    }
    // the options whatever the headings: they hang on the pupils' file alone
    OptionsMAJGep(f, eleve, enAttente, qui);
    if (avecPaire) TelephonesMAJGep(paire->second, eleve, enAttente, qui);
    return false;
}

// F_EAG for an update: the pairs are staged, the pupils' groups rebuilt after the run.
bool MettreAJourLiensGroupesElevesGep(const FichierDBase& f) {
    ElevesLusGep& s = ElevesGep();
    const std::string code = ChampGep(f, "GROCOD"), texte = ChampGep(f, "ELENOET");
    const uint32_t ident = code.empty() ? 0 : GroupeIdentParNom(CoupeEleves(code, 16));
    const uint32_t groupe = ident ? GroupeNumeroParIdent(ident) : 0;
    // Entered before the pupil is looked at: a row for an unknown pupil still shows that the file
    // covers this group, and RegrouperElevesGep may then take other pupils out of it.
    if (groupe) s.GroupesNommes.insert(groupe);
    int32_t elenoet = 0;
    if (!texte.empty() && !NombreGep(texte, elenoet)) ValeurIllisibleGep("ELENOET");
    // An empty number goes the same way as an unknown pupil. Pupils waiting for the matching are
    // not in MisAJour, so their rows are refused as well.
    const auto it = texte.empty() ? s.MisAJour.end() : s.MisAJour.find(elenoet);
    if (!groupe || it == s.MisAJour.end()) {
        EcarterGep(kGenreGroupesElevesGep, FormaterTexte(TraduireCle("GepRaisonGroupeEleveIncomplet_SS"), {code, texte}));
        return false;
    }
    s.GroupesMAJ.emplace_back(it->second, groupe);
    return false;
}
} // namespace

// The base's civility for a link of 0, 1 or 2. The result is 0 when the text is empty, when it is
// another number, or when the base lacks the label. Text that is not a number raises the error,
// and callers without guardians to fill make the call for that check alone.
uint32_t GepCiviliteSelonLien(const std::string& code, const char* champ) {
    if (code.empty()) return 0;
    int32_t lien = 0;
    if (!NombreGep(code, lien)) ValeurIllisibleGep(champ);
    // by the labels of the base's default civilities, not by their place in the table
    const char* cle = lien == 0 ? "TvlCiviliteMrEtMme" : lien == 1 ? "TvlCiviliteMonsieur" : lien == 2 ? "TvlCiviliteMme" : nullptr;
    if (!cle) return 0;
    if (!CivilitesTrouverParLibelle(CoupeEleves(TraduireCle(cle), 20))) return 0;
    return NumeroCourant(UniteCivilites());
}

// Looks in the base first, then among the countries LireLieuxGep kept. A country is created when
// first needed, so those without a reference stay out of the base, and the new row is searched
// again to get its number. A code unknown to both gives 0 without a report.
uint32_t GepChercherPays(const std::string& code_) {
    const std::string code = CoupeEleves(code_, 3);
    if (code.empty()) return 0;
    const auto meme = [&] { return PaysCourant().Code.Texte() == code; };
    if (const uint32_t n = ChercherDansUnite(UnitePays(), meme)) return n;
    ElevesLusGep& s = ElevesGep();
    const auto it = s.Pays.find(code);
    if (it == s.Pays.end()) return 0;
    if (!CreerPays(code, it->second, it->second)) {
        EcarterGep(kGenreReferencesGep, FormaterTexte(TraduireCle("GepRaisonCreationRefusee_S"), {it->second}));
        return 0;
    }
    CompterGep(kGenreReferencesGep, &BilanImportGep::Compte::Crees);
    return ChercherDansUnite(UnitePays(), meme);
}

// Finds or creates the birthplace; 0 when there is none. The department decides the label: "075"
// adds (75) to the commune and "971" adds (971). Other codes above "095" leave the commune alone,
// as does an empty one. The comparisons are made on text and rely on codes of three characters.
uint32_t GepChercherLieu(const std::string& commune, const std::string& departement, const std::string& pays) {
    std::string libelle = commune;
    const bool outreMer = departement > "970" && departement < "990";
    if (departement > "095") {
        if (outreMer) libelle = commune + " (" + departement + ")";
    } else if (!departement.empty()) {
        libelle = commune + " (" + departement.substr(1, 2) + ")";
    }
    libelle = CoupeEleves(libelle, 30);
    if (libelle.empty()) return 0;
    const auto meme = [&] { return LieuCourant().Libelle.Texte() == libelle; };
    if (ChercherLieuParLibelle(libelle) && meme()) return NumeroCourant(UniteLieux());
    uint32_t paysLieu = 0;
    // A label the files know is created as it is. For another, 999 ties the place to a country,
    // found by its code or created under the commune's name; the remaining codes above 095 that
    // are not overseas give 0; the rest are created under the label derived above.
    if (!ElevesGep().Lieux.count(libelle)) {
        if (departement == "999") {
            paysLieu = ChercherDansUnite(UnitePays(), [&] { return PaysCourant().Code.Texte() == CoupeEleves(pays, 3); });
            if (!paysLieu && !pays.empty() && CreerPays(CoupeEleves(pays, 3), CoupeEleves(commune, 30), CoupeEleves(commune, 30)))
                paysLieu = ChercherDansUnite(UnitePays(), [&] { return PaysCourant().Code.Texte() == CoupeEleves(pays, 3); });
            libelle = CoupeEleves(commune, 30);
            if (ChercherLieuParLibelle(libelle) && meme()) return NumeroCourant(UniteLieux());
        } else if (!outreMer && departement > "095") {
            return 0;
        }
    }
    if (!CreerLieu(0, paysLieu, libelle)) {
        EcarterGep(kGenreReferencesGep, FormaterTexte(TraduireCle("GepRaisonCreationRefusee_S"), {libelle}));
        return 0;
    }
    CompterGep(kGenreReferencesGep, &BilanImportGep::Compte::Crees);
    return ChercherLieuParLibelle(libelle) && meme() ? NumeroCourant(UniteLieux()) : 0;
}

// Settles the pupils left waiting by ProposerEleveParNumero. It has to run after F_EAG, whose
// reader still adds to the staged lines, because the proposals and the staged data are both freed
// at the end. Without a proposal the freeing is all that happens.
void GepMettreEnCorrespondanceEleves() {
    if (!EtatGep().Eleves) return;
    if (NombreCorrespondancesEleves() != 0) {
        const BilanCorrespondanceEleves bilan = EcransImportSconet.MettreEnCorrespondanceEleves(ModeCorrespondanceEleves::Gep);
        for (const SignalementCorrespondanceEleve& sg : bilan.Signalements) {
            EtatGep().Bilan.Details.push_back({FormaterTexte(TraduireCle("GepRaisonCorrespondance_S"), {NomEleveGep(sg.Nom, sg.Prenom)}),
                                               "F_ELE.DBF"});
        }
    }
    LibererCorrespondancesEleves();
    LibererDonneesImportEleves();
}

void GepConfirmerChangementsEleves() {
    if (!EtatGep().Eleves || !ChangementsClassesExistent()) return;
    // Worked out before the size of the list is tested, so that a run with group changes alone
    // still asks for confirmation. The list is freed at the end whatever the outcome, and refused
    // changes go to the balance with their reason.
    RegrouperElevesGep();
    if (NombreChangementsClasses() > 0) {
        std::vector<ChangementNonApplique> refus;
        EcransImportSconet.ConfirmerChangementsClasses(true, 3, false, &refus);
        for (const ChangementNonApplique& c : refus)
            EtatGep().Bilan.Details.push_back(
                {FormaterTexte(TraduireCle("GepRaisonChangementNonApplique_SSS"), {c.Eleve, c.Changement, c.Raison}), "F_ELE.DBF"});
    }
    LibererChangementsClasses();
}

void RegrouperElevesGep() {
    if (!EtatGep().Eleves || !ChangementsClassesExistent()) return;
    ElevesLusGep& s = *EtatGep().Eleves;
    std::map<uint32_t, std::vector<uint32_t>> parEleve;
    // A pupil without a usable row in F_EAG has no entry here and keeps all his groups.
    for (const auto& [eleve, groupe] : s.GroupesMAJ) parEleve[eleve].push_back(groupe);
    const double debut = PremierJourGep(), fin = debut + 364;
    for (const auto& [eleve, groupes] : parEleve) {
        SurEleve(eleve, [&] {
            std::set<uint32_t> actuels;
            EleveParcourirGroupes([](void* d) {
                static_cast<std::set<uint32_t>*>(d)->insert(RelationGroupeEleveCourante().Groupe);
                return false;
            }, &actuels, true, debut, fin);
            // Example: a pupil is in groups 3, 7 and 9, the file names 3, 7 and 8 and gives him 7
            // and 8. sorties starts as 3 and 7; 7 is struck out because he keeps it, and 8 goes to
            // entrees. He leaves 3, enters 8 and stays in 9, which the file does not name.
            std::set<uint32_t> sorties, entrees;
            for (uint32_t g : actuels)
                if (s.GroupesNommes.count(g)) sorties.insert(g);
            for (uint32_t g : groupes) {
                if (sorties.erase(g)) continue;
                if (!actuels.count(g)) entrees.insert(g);
            }
            if (entrees.empty() && sorties.empty()) return;
            LongSet e{}, p{}, so{};
            LongSetInitialiser(e);
            LongSetInitialiser(p);
            LongSetInitialiser(so);
            for (uint32_t g : entrees) LongSetAjouter(g, e);
            for (uint32_t g : sorties) LongSetAjouter(g, so);
            AjouterChangementsGroupesEleve(e, p, so);
            LongSetLiberer(e);
            LongSetLiberer(p);
            LongSetLiberer(so);
        });
    }
}

// To be called after the matching, which may have joined or created the pupils who were waiting.
// One whose EnAttente is still true is searched in the base by his identity, and this search moves
// the current pupil.
std::vector<NouvelEleveGEP> GepNouveauxElevesCrees() {
    std::vector<NouvelEleveGEP> v;
    if (!EtatGep().Eleves) return v;
    for (const ElevesLusGep::Nouveau& n : EtatGep().Eleves->Nouveaux) {
        if (n.Retire) continue;
        // a pupil still waiting was neither joined nor made (no matching screen answered)
        if (n.EnAttente && !EleveGepDIdentite(n.Identite.Nom, n.Identite.Prenom, n.Identite.DateNaissance)) continue;
        v.push_back(n.Identite);
    }
    return v;
}

// The set belongs to the state of the run: the caller must not free it, and the pointer is valid
// only as long as that state. Null means the set was never prepared, which is not the same as an
// empty set.
LongSet* GepElevesHorsGEP() {
    if (!EtatGep().Eleves || !EtatGep().Eleves->HorsGEPPrepare) return nullptr;
    return &EtatGep().Eleves->HorsGEP;
}

// Clears what a run that stopped early left behind; after a normal end the tests find little or
// nothing to do. The global pointer is taken back first, while the state it points into still
// exists.
void GepTerminerEleves() {
    if (EtatGep().Eleves && ImportGEPEnCours == &EtatGep().Eleves->Correspondances) {
        ImportGEPEnCours = nullptr;
        CodeEtablissementGEPEnCours.clear();
    }
    if (NombreCorrespondancesEleves() != 0 || DonneesImportElevesExistent()) {
        LibererCorrespondancesEleves();
        LibererDonneesImportEleves();
    }
    if (EtatGep().Eleves && ChangementsClassesExistent()) LibererChangementsClasses();
}

// Binds the readers to the names under which they are looked up. F_ELE has three readers and F_EAG
// two, so the name chosen decides between creation, update and absences; a name changed here alone
// would no longer be found.
void InitialiserGepEleves() {
    QuestionsGepEleves.CreerClassesManquantes = [] { return DemanderImportNouveauxEleves(); };
    EnregistrerLecteurGep("GepLireNomenclatures", LireNomenclaturesGep);
    EnregistrerLecteurGep("GepLireSituations", LireSituationsGep);
    EnregistrerLecteurGep("GepLireEtablissementsOrigine", LireEtablissementsOrigineGep);
    EnregistrerLecteurGep("GepLireLieux", LireLieuxGep);
    EnregistrerLecteurGep("GepLireResponsables", LireResponsablesGep);
    EnregistrerLecteurGep("GepLireEleves", LireElevesGep);
    EnregistrerLecteurGep("GepLireElevesAbsences", LireElevesAbsencesGep);
    EnregistrerLecteurGep("GepLireLiensGroupesEleves", LireLiensGroupesElevesGep);
    EnregistrerLecteurGep("GepMettreAJourEleves", MettreAJourElevesGep);
    EnregistrerLecteurGep("GepMettreAJourLiensGroupesEleves", MettreAJourLiensGroupesElevesGep);
}

void FinaliserGepEleves() { QuestionsGepEleves = QuestionsElevesGep(); }

} // namespace tvl
