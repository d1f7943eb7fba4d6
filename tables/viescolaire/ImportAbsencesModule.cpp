/*
 * Imports a school-life module's DBF files into the current base, in two stages. The reading stage
 * compares the files' time grid, calendar and holidays with the base's, then turns the records
 * into plain structures held in one ModuleAbsences; a difference or an unreadable value ends the
 * run before anything is written. The writing stage runs in one table bracket and follows the
 * references: SMS templates, reasons, absences, latenesses, dispensations, then follow-ups, which
 * find their absence or lateness by pupil and place. Absences left open are then closed if the
 * user agrees, and closed days are cleaned out before the totals are shown. The differences found
 * stay in one variable, which the caller can read after the run.
 */
#include "tables/viescolaire/ImportAbsencesModule.h"

#include <chrono>
#include <climits>
#include <cmath>
#include <ctime>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "foundation/ComparateursCles.h"
#include "foundation/DateHeure.h"
#include "foundation/Trace.h"
#include "objectdb/Traduction.h"
#include "recordstore/ControlesPourDonnees.h"
#include "recordstore/FichierBasePourDonnees.h"
#include "recordstore/Stockage.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/LectureDBase.h"
#include "tables/temps/LibellesHeures.h"
#include "tables/temps/PlacesHoraires.h"
#include "tables/viescolaire/ReglesAbsences.h"
#include "tables/viescolaire/TvlAbsence.h"
#include "tables/viescolaire/TvlDispense.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/temps/TvlJoursFeries.h"
#include "tables/services/TvlMatieres.h"
#include "tables/viescolaire/TvlMotifAbsence.h"
#include "tables/viescolaire/TvlMotifRetard.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/viescolaire/TvlPunition.h"
#include "tables/viescolaire/TvlRetard.h"
#include "tables/viescolaire/TvlSMSType.h"
#include "tables/viescolaire/TvlSuivis.h"
#include "tables/personnes/TvlAgent.h"
#include "tables/personnes/TvlFonctions.h"
#include "tables/viescolaire/TvlActionDeSuivi.h"
#include "tables/ShortString.h"
#include "tables/UniteTable.h"

namespace tvl {

namespace {

const char* const kCrLf = "\r\n";
// Flags of the last run, one bit a difference. It outlives the run so that the caller can ask why
// nothing was imported; LireImportAbsencesModule fills it and ImportAbsenceExecuter resets it
// first.
uint16_t Ecarts = 0;

// ---------------------------------------------------------------- what the files give

// The SMS template named by a record, when its file has the field: found by label at writing.
using SMSLu = std::optional<std::string>;

// Serves absence reasons and lateness reasons alike; the three yes/no values are read for absence
// reasons only and stay 0 for the others.
struct MotifLu {
    std::string Libelle, Code;
    uint32_t Couleur = 0;
    uint8_t Sante = 0, Recevable = 0, HorsEtablissement = 0;
    SMSLu SMS;
};

// The record R is complete except for its reason and SMS template. Those stay as labels until
// writing, because the same import may be about to create them and they have no record number yet.
struct AbsenceLue {
    uint32_t Eleve = 0;
    std::string Motif;
    Absence R{};
    SMSLu SMS;
};

// Pupil and teacher are already record numbers here, since the import creates neither; the reason
// and the template are still labels, to be resolved at writing.
struct RetardLu {
    uint32_t Eleve = 0, Place = 0, Professeur = 0;
    std::string Motif;
    int32_t Duree = 0;
    uint8_t Regle = 0, Selection = 0, SelectionSMS = 0;
    double Echeance = 0;
    SMSLu SMS;
};

struct SMSTypeLu {
    std::string Libelle, Texte;
};

// A staff member named by the follow-ups file: found by name and first name, else made.
struct AgentLu {
    std::string Nom, Prenom, Fonction;
    // Either name is enough: an agent read from a single label field has only Nom. With both
    // empty, AgentDe answers 0 and creates nobody.
    bool Present() const { return !Nom.empty() || !Prenom.empty(); }
};

// One part (sending or reception) of a follow-up of the module.
struct PartieSuiviLue {
    std::string Action, CodeAction;
    // 1 for a sending, 0 for anything else. Together with the label it identifies the action, so
    // the same label can exist once in each direction.
    uint8_t Envoi = 0;
    AgentLu Agent;
    std::string Interlocuteur;
    double Date = 0;
};

struct SuiviLu {
    // The pupil's identifier, not a record number as in the other structures:
    // CreerSuivisImportAbsencesModule looks it up at writing, and a follow-up whose pupil is not
    // found is not created.
    uint32_t IdentEleve = 0;
    bool Absence = false; // else a lateness
    uint32_t Place = 0;
    PartieSuiviLue Envoi, Reception;
    // True only for the longer record layout, which has its own reception fields; otherwise the
    // reception part is left alone at writing.
    bool ReceptionLue = false;
    std::string Commentaire;
    std::string Lettre;   // a letter template's label ("NOMMOD" or "LET")
    bool LettreCourrier = false; // "NOMMOD": the sending action becomes the letter action
    bool EstReponse = false;     // an old file's answer: what was read goes to the reception part
    SMSLu SMS;
};

// Pupil and subject are both record numbers found while reading; a dispensation lacking either
// never gets into the list.
struct DispenseLue {
    uint32_t Eleve = 0, Matiere = 0;
    std::string Commentaire;
    double Debut = 0, Fin = 0;
};

// Everything the writing stage needs, so that it touches no file. Reading fills it and writing
// takes it const; the order inside each list is the order of the file, which matters where a later
// record replaces an earlier one.
struct ModuleAbsences {
    std::vector<SMSTypeLu> SMSTypes;
    std::vector<MotifLu> MotifsAbsence, MotifsRetard;
    std::vector<AbsenceLue> Absences;
    std::vector<RetardLu> Retards;
    std::vector<DispenseLue> Dispenses;
    std::vector<SuiviLu> Suivis;
    // The modification date of the absences file, for those imported open.
    double DateAbsences = 0;
};

// Yes is exactly 1; any other number counts as no.
bool VraiImportAbsencesModule(const FichierDBase& f, const char* champ) { return f.LireNombre(champ) == 1; }

// Keeps apart a file without the field (no value) and a record whose field is blank (an empty
// label). CreerMotifs relies on it to leave the template untouched in the first case.
SMSLu LireSMS(const FichierDBase& f) { return f.ChampExiste("SMS") ? SMSLu(f.LireChaine("SMS")) : std::nullopt; }

// Base 0 lets the prefix choose the notation: "255" gives 255, "0xFF" gives 255 too, and "010" is
// octal and gives 8. Text that does not start with a number, or a number too large, makes stoul
// throw and gives 0, so a bad colour does not stop the import.
uint32_t Couleur(const std::string& texte) {
    if (texte.empty()) return 0;
    try {
        return static_cast<uint32_t>(std::stoul(texte, nullptr, 0));
    } catch (...) {
        return 0;
    }
}

// The pupil of a record: by name, first name and birth date, else (unless told not to) by
// national number.
uint32_t EleveDe(const FichierDBase& f, bool parNumeroNational = true) {
    TTableStockage* t = UniteEleves().Table();
    if (!t) return 0;
    TPositionSauvee position(t);
    // The names are cut to 25 characters before the search, and the national number below to 13.
    // The record number is read at once, while the search has left the pupil current.
    if (ElevesTrouverParNomPrenomDate(f.LireChaine("NOMEL").substr(0, 25), f.LireChaine("PRENOMEL").substr(0, 25),
                                      f.LireDate("DATENAIS")))
        return StockageNumeroRecordCourant(t);
    if (!parNumeroNational) return 0;
    const std::string natio = f.LireChaine("NATIO");
    if (!natio.empty() && ElevesTrouverParNumeroNational(natio.substr(0, 13))) return StockageNumeroRecordCourant(t);
    return 0;
}

// The teacher named by "NOMPR" and "PRENOMPR" when the file has them; 0 otherwise.
uint32_t ProfesseurDe(const FichierDBase& f) {
    TTableStockage* t = UniteProfesseurs().Table();
    if (!t || !f.ChampExiste("NOMPR")) return 0;
    TPositionSauvee position(t);
    return ProfesseursTrouverParNomPrenom(f.LireChaine("NOMPR").substr(0, 30), f.LireChaine("PRENOMPR").substr(0, 16))
               ? StockageNumeroRecordCourant(t)
               : 0;
}

// The label is cut to 28 characters, the same cut as LIBMOTIF gets in the absence and lateness
// records. The two cuts must stay equal, since the reasons are matched by exact label at writing.
MotifLu LireMotifImportAbsencesModule(const FichierDBase& f, bool absence) {
    MotifLu m;
    m.Libelle = f.LireChaine("LIBELLE").substr(0, 28);
    m.Code = f.LireChaine("CODE").substr(0, 2);
    m.Couleur = Couleur(f.LireChaine("COULEUR"));
    if (absence) {
        m.Sante = VraiImportAbsencesModule(f, "SANTE");
        m.Recevable = VraiImportAbsencesModule(f, "RECEVABLE");
        m.HorsEtablissement = VraiImportAbsencesModule(f, "HE");
    }
    m.SMS = LireSMS(f);
    return m;
}

// The constants compared with the base, each difference a flag.
uint16_t ComparerConstantes(FichierDBase& f) {
    uint16_t d = 0;
    f.Parcourir([&](const FichierDBase& e) {
        const GrilleLibelles g = GrilleCourante();
        const CalendrierBase c = LireCalendrier();
        if (e.LireNombre("HEUREPJ") != g.HeuresParJour) d |= kDiffHeuresParJour;
        if (e.LireNombre("PLACEPH") != g.PlacesParHeure) d |= kDiffPlacesParHeure;
        if (e.LireDate("PREMDATE") != c.PremierJour) d |= kDiffPremiereDate;
        if (e.LireNombre("PLMIJOUR") != g.PremierePlaceApresMidi) d |= kDiffPlaceMiJournee;
        std::string lu, base, libelle;
        // Both sides go through the same normalising before they are compared, so that only a real
        // difference of hour counts, not one of spelling.
        NormaliserLibelleHeure(e.LireChaine("PREMHEURE"), lu);
        RecupererLibelleHeureDebut(0, libelle);
        NormaliserLibelleHeure(libelle, base);
        if (lu != base) d |= kDiffPremiereHeure;
        // The base keeps its half-days in one row, two a day: day 3 has its morning at index 6 and
        // its afternoon at 7. The file has one field for each, DEMIJ3M and DEMIJ3AM, plus JOUROUV3
        // for the open day.
        for (int j = 0; j < 7; ++j) {
            const std::string n = std::to_string(j);
            if (e.LireNombre(("DEMIJ" + n + "M").c_str()) != c.DemiJournees[size_t(2 * j)] ||
                e.LireNombre(("DEMIJ" + n + "AM").c_str()) != c.DemiJournees[size_t(2 * j + 1)])
                d |= kDiffDemiJournees;
            if (e.LireNombre(("JOUROUV" + n).c_str()) != g.JoursOuvres[size_t(j)]) d |= kDiffJoursOuvres;
        }
        return true; // one record
    });
    return d;
}

// Each record must carry the base's number of holidays and a period the base has too. The count
// catches a holiday known to the base alone, which no record of the file would reveal; the lookup
// catches a same-sized list with other dates. With 5 holidays in the base and NBJFERIE at 4, the
// first record already settles it.
uint16_t ComparerJoursFeries(FichierDBase& f) {
    std::set<std::pair<double, double>> base;
    JoursFeriesParcourir(
        [](void* p) {
            static_cast<std::set<std::pair<double, double>>*>(p)->emplace(JourFerieCourant().DateDebut, JourFerieCourant().DateFin);
            // False lets the walk go on to the next holiday; the walks of this code stop when
            // their callback returns true.
            return false;
        },
        &base);
    bool different = false;
    f.Parcourir([&](const FichierDBase& e) {
        different = e.LireNombre("NBJFERIE") != double(base.size()) ||
                    !base.count({e.LireDate("DATEDEB"), e.LireDate("DATEFIN")});
        return different; // reading stops at the first difference
    });
    return different ? kDiffJoursFeries : 0;
}

// The local date a file was last written; 0 when it cannot be read.
double DateDeModification(const std::string& chemin) {
    std::error_code ec;
    const auto t = std::filesystem::last_write_time(chemin, ec);
    if (ec) return 0;
    // The file clock may count from another origin than the system clock, so the time is converted
    // before it is broken down into a local date.
    const std::time_t s = std::chrono::system_clock::to_time_t(std::chrono::file_clock::to_sys(t));
    std::tm local{};
    if (!localtime_r(&s, &local)) return 0;
    TDateTime date = 0;
    // Only the day is kept, without the hour: the closing of open absences works on whole days.
    return EssayerEncoderDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, date) ? date : 0;
}

// Compares names in upper case, so "tvl_absence.dbf" on a case-sensitive disk is found too. The
// name asked for must therefore be given in upper case. No value when the folder cannot be opened
// or holds no such file.
std::optional<std::string> Chemin(const std::string& dossier, const char* nom) {
    namespace fs = std::filesystem;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(dossier, ec)) {
        std::string n = e.path().filename().string();
        for (auto& ch : n) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        if (n == nom) return e.path().string();
    }
    return std::nullopt;
}

// ---------------------------------------------------------------- writing, inside one bracket

uint32_t MotifAbsenceDeLibelle(const std::string& libelle) {
    // An empty label means no reason, and 0 is also the answer for an unknown one. CreerMotifs
    // uses this same lookup to tell whether a reason must be made.
    if (libelle.empty()) return 0;
    std::pair<std::string, uint32_t> cherche{libelle, 0};
    MotifsAbsenceParcourir(
        [](void* p) {
            auto& c = *static_cast<std::pair<std::string, uint32_t>*>(p);
            // The label must be equal to the letter; the walk goes on until one matches, then the
            // pair carries its record number out.
            if (MotifAbsenceCourant().Libelle.Texte() != c.first) return false;
            c.second = StockageNumeroRecordCourant(UniteMotifsAbsence().Table());
            return true;
        },
        &cherche);
    return cherche.second;
}

uint32_t MotifRetardDeLibelle(const std::string& libelle) {
    if (libelle.empty()) return 0;
    // Goes through a list of numbers rather than a walk with a callback, so each record has to be
    // made current before its label can be read.
    for (uint32_t n : MotifsRetardNumeros()) {
        TPositionSauvee p(UniteMotifsRetard().Table());
        if (StockageAllerAuRecord(UniteMotifsRetard().Table(), n) && MotifRetardCourant().Libelle.Texte() == libelle) return n;
    }
    return 0;
}

// The SMS template of exactly that label (cut to a template's 20 characters); 0 for none.
uint32_t SMSTypeDeLibelle(const std::string& libelle) {
    if (libelle.empty() || !UniteSMSTypes().Table()) return 0;
    std::pair<std::string, uint32_t> cherche{libelle.substr(0, 20), 0};
    SMSTypesParcourir(
        [](void* p) {
            auto& c = *static_cast<std::pair<std::string, uint32_t>*>(p);
            if (SMSTypeCourant().Libelle.Texte() != c.first) return false;
            c.second = StockageNumeroRecordCourant(UniteSMSTypes().Table());
            return true;
        },
        &cherche);
    return cherche.second;
}

// No field in the file and a label that matches no template both end as 0, no template.
uint32_t SMSTypeDe(const SMSLu& sms) { return sms ? SMSTypeDeLibelle(*sms) : 0; }

// Every absence of the pupil that meets the new one goes (an open end runs beyond every place).
void SupprimerAbsencesRecouvrant(const Absence& nouvelle) {
    TTableStockage* te = UniteEleves().Table();
    TPositionSauvee pe(te);
    if (!StockageAllerAuRecord(te, nouvelle.Eleve)) return;
    std::pair<const Absence*, std::vector<uint32_t>> c{&nouvelle, {}};
    EleveParcourirAbsences(
        [](void* p) {
            auto& c = *static_cast<std::pair<const Absence*, std::vector<uint32_t>>*>(p);
            const Absence& a = AbsenceCourante();
            // Two intervals meet when each starts no later than the other ends, both ends
            // included. Against a new absence on 14 to 20, an old one on 10 to 14 goes (10 <= 20
            // and 14 >= 14), while one on 10 to 13 stays.
            if (a.PlaceDebut <= c.first->PlaceFin && a.PlaceFin >= c.first->PlaceDebut)
                c.second.push_back(StockageNumeroRecordCourant(UniteAbsences().Table()));
            return false;
        },
        &c);
    // The numbers are gathered first and deleted afterwards, because deleting during the walk
    // would change the very list being walked.
    for (uint32_t n : c.second) AbsencesSupprimerParNumero(n);
}

// Clears the place before a lateness is created there. Every lateness of the pupil at that exact
// place goes, its neighbours stay; as for absences, deletion waits for the end of the walk.
void SupprimerRetardA(uint32_t eleve, uint32_t place) {
    TTableStockage* te = UniteEleves().Table();
    TPositionSauvee pe(te);
    if (!StockageAllerAuRecord(te, eleve)) return;
    std::pair<uint32_t, std::vector<uint32_t>> c{place, {}};
    EleveParcourirRetards(
        [](void* p) {
            auto& c = *static_cast<std::pair<uint32_t, std::vector<uint32_t>>*>(p);
            if (RetardCourant().Place == c.first) c.second.push_back(StockageNumeroRecordCourant(UniteRetards().Table()));
            return false;
        },
        &c);
    for (uint32_t n : c.second) RetardsSupprimerParNumero(n);
}

// The first of the pupil's records that his walk visits and `garder` keeps; 0: none.
template <class Parcours>
uint32_t PremierDeLEleve(uint32_t eleve, Parcours parcourir, TTableStockage* table, const std::function<bool()>& garder) {
    TTableStockage* te = UniteEleves().Table();
    TPositionSauvee pe(te);
    if (!StockageAllerAuRecord(te, eleve)) return 0;
    // The walks take a plain function and one untyped pointer, so the callback can capture
    // nothing; this structure carries the table, the test and the result through that pointer.
    struct Cherche {
        TTableStockage* Table;
        const std::function<bool()>* Garder;
        uint32_t Numero;
    } c{table, &garder, 0};
    parcourir(
        [](void* p) {
            auto& c = *static_cast<Cherche*>(p);
            // The walk has made the record current, so the test takes no argument and looks at the
            // current absence or lateness of its table.
            if (!(*c.Garder)()) return false;
            c.Numero = StockageNumeroRecordCourant(c.Table);
            return true;
        },
        &c);
    return c.Numero;
}

// The place alone identifies a lateness of a pupil here; the follow-ups of the file refer to it in
// the same way.
uint32_t RetardA(uint32_t eleve, uint32_t place) {
    return PremierDeLEleve(eleve, EleveParcourirRetards, UniteRetards().Table(), [place] { return RetardCourant().Place == place; });
}

// Matches the first place only, whatever the end: an absence on 12 to 15 is found with 12 and not
// with 13.
uint32_t AbsenceDebutantA(uint32_t eleve, uint32_t debut) {
    return PremierDeLEleve(eleve, EleveParcourirAbsences, UniteAbsences().Table(), [debut] { return AbsenceCourante().PlaceDebut == debut; });
}

// The handled follow-ups of the pupil's absence that starts at that place (of his lateness at that
// place), taken before it is replaced.
std::vector<Suivi> SuivisDeLAbsenceA(uint32_t eleve, uint32_t debut) {
    // The number is sought before the position is saved, then the absence is made current because
    // the copy works on the current record. An absence that merely overlaps, with another start,
    // hands nothing on.
    const uint32_t n = AbsenceDebutantA(eleve, debut);
    TPositionSauvee pa(UniteAbsences().Table());
    return n && StockageAllerAuRecord(UniteAbsences().Table(), n) ? AbsenceCopierSuivisTraites() : std::vector<Suivi>{};
}

// Same exchange as for absences, to be called before SupprimerRetardA: once the lateness is
// deleted it can no longer be found by its place.
std::vector<Suivi> SuivisDuRetardA(uint32_t eleve, uint32_t place) {
    const uint32_t n = RetardA(eleve, place);
    TPositionSauvee pr(UniteRetards().Table());
    return n && StockageAllerAuRecord(UniteRetards().Table(), n) ? RetardCopierSuivisTraites() : std::vector<Suivi>{};
}

// The action of that label and direction; made (with the next order) only when `creer`.
uint32_t ActionDeSuiviDe(const PartieSuiviLue& p, bool creer) {
    if (p.Action.empty() || !UniteActionsDeSuivi().Table()) return 0;
    TPositionSauvee position(UniteActionsDeSuivi().Table());
    if (ActionsDeSuiviTrouverParLibelleEtEnvoi(p.Action.substr(0, 25), p.Envoi))
        return StockageNumeroRecordCourant(UniteActionsDeSuivi().Table());
    // A new action goes to the end of the order: with 12 actions already there it gets 13.
    // Creation leaves it current, which the change of direction and the returned number depend on.
    if (!creer || !ActionDeSuiviCreer(p.Action.substr(0, 25), p.CodeAction, ActionsDeSuiviNombre() + 1)) return 0;
    if (p.Envoi) ActionDeSuiviModifierEnvoi(p.Envoi);
    return StockageNumeroRecordCourant(UniteActionsDeSuivi().Table());
}

uint32_t AgentDe(const AgentLu& a) {
    TTableStockage* t = UniteAgents().Table();
    if (!a.Present() || !t) return 0;
    TPositionSauvee position(t);
    // The names are put into short strings of 30 and 16 characters like the table's own, so both
    // sides are compared in the same form and a long name can still match.
    ShortString<30> nom;
    nom.Affecter(a.Nom);
    ShortString<16> prenom;
    prenom.Affecter(a.Prenom);
    uint32_t trouve = 0;
    ParcourirNumeros(t, [&] {
        if (ComparerChaineCourte(&AgentCourant().Nom, &nom, sizeof nom) != 0 ||
            ComparerChaineCourte(&AgentCourant().Prenoms, &prenom, sizeof prenom) != 0)
            return false;
        trouve = StockageNumeroRecordCourant(t);
        return true;
    });
    // A found agent is returned as he is; his function is not touched by the file. Otherwise he is
    // created, so a later follow-up naming him finds him instead of making a second one.
    if (trouve || !CreerAgent(a.Nom, a.Prenom)) return trouve;
    trouve = StockageNumeroRecordCourant(t);
    // The function is only looked up by name, never created: an unknown one leaves the new agent
    // without a function.
    if (!a.Fonction.empty() && UniteFonctions().Table()) {
        TPositionSauvee pf(UniteFonctions().Table());
        if (FonctionsTrouverParNom(a.Fonction)) {
            const uint32_t fonction = StockageNumeroRecordCourant(UniteFonctions().Table());
            // The new agent is made current again before the change, as ModifierFonctionAgent
            // takes only the function and acts on the current agent.
            StockageAllerAuRecord(t, trouve);
            ModifierFonctionAgent(fonction);
        }
    }
    return trouve;
}

// The letter templates are not kept by this base yet: a follow-up naming one is told about.
void CreerSuivisImportAbsencesModule(const ModuleAbsences& m, bool& lettreManquante) {
    for (const SuiviLu& l : m.Suivis) {
        TTableStockage* te = UniteEleves().Table();
        if (!te) return;
        uint32_t eleve = 0;
        {
            // The search moves the pupils' table, so the guard is confined to this block and ends
            // before the lookups below, which place the table themselves.
            TPositionSauvee pe(te);
            if (UniteEleves().TrouverParIdent(l.IdentEleve)) eleve = StockageNumeroRecordCourant(te);
        }
        // Absences and latenesses have been written by now, so the place finds the record just
        // imported as well as one that was already there. 0 means that the follow-up has nothing
        // to hang on.
        const uint32_t fait = eleve == 0 ? 0 : l.Absence ? AbsenceDebutantA(eleve, l.Place) : RetardA(eleve, l.Place);
        Suivi r;
        SuiviVider(r);
        r.Genre = l.Absence ? kSuiviAbsence : kSuiviRetard;
        r.Reference = fait;
        // The action is created only when there is a record to attach the follow-up to; otherwise
        // it is just looked up and the list of actions does not grow.
        r.ActionEnvoi = ActionDeSuiviDe(l.Envoi, fait != 0);
        // The file names an action that could be neither found nor made: the follow-up is dropped
        // rather than kept without its action.
        if (fait != 0 && !l.Envoi.Action.empty() && r.ActionEnvoi == 0) continue;
        r.AgentEnvoi = AgentDe(l.Envoi.Agent);
        r.InterlocuteurEnvoi.Affecter(l.Envoi.Interlocuteur);
        r.DateEnvoi = l.Envoi.Date;
        r.Commentaire.Affecter(l.Commentaire);
        if (fait == 0) continue;
        if (l.ReceptionLue) {
            // Creation is allowed without condition here, the follow-ups with no absence or
            // lateness having been left behind just above.
            r.ActionReception = ActionDeSuiviDe(l.Reception, true);
            r.AgentReception = AgentDe(l.Reception.Agent);
            r.InterlocuteurReception.Affecter(l.Reception.Interlocuteur);
            r.DateReception = l.Reception.Date;
        }
        // Comes after the action of the file has been resolved and replaces it: naming a letter in
        // the short layout outweighs the action read.
        if (l.LettreCourrier) r.ActionEnvoi = ActionDeSuiviCourrier();
        if (!l.Lettre.empty() && l.LettreCourrier) lettreManquante = true;
        // Has to come once the sending part is complete, since it moves what was read there to the
        // reception side.
        if (l.EstReponse) SuiviEnvoiVersReception(r);
        // When the record has an SMS field, the label kept in Lettre names an SMS template, so it
        // is searched among those.
        if (l.SMS && !l.Lettre.empty()) r.SMSType = SMSTypeDeLibelle(l.Lettre);
        CreerSuivi(r);
    }
}

void CreerMotifs(const ModuleAbsences& m) {
    for (const MotifLu& l : m.MotifsAbsence) {
        // A reason the base already has keeps its own code, colour and flags. The same test skips
        // a label that comes twice in the file, the first one having been created by then.
        if (l.Libelle.empty() || MotifAbsenceDeLibelle(l.Libelle) || !MotifAbsenceCreer(l.Libelle)) continue;
        // Creation sets the label and leaves the reason current; the rest is filled in on a copy,
        // which is then written back.
        MotifAbsence r = MotifAbsenceCourant();
        r.Code.Affecter(l.Code);
        r.Couleur = l.Couleur;
        r.CauseSante = l.Sante;
        r.Recevable = l.Recevable;
        r.HorsEtablissement = l.HorsEtablissement;
        if (l.SMS) r.SMSType = SMSTypeDe(l.SMS);
        MotifAbsenceModifier(r);
    }
    for (const MotifLu& l : m.MotifsRetard) {
        // The same rule as for absence reasons, without the flags a lateness reason does not have.
        if (l.Libelle.empty() || MotifRetardDeLibelle(l.Libelle) || !MotifRetardCreer(l.Libelle)) continue;
        MotifRetard r = MotifRetardCourant();
        r.Code.Affecter(l.Code);
        r.Couleur = l.Couleur;
        if (l.SMS) r.SMSType = SMSTypeDe(l.SMS);
        MotifRetardModifier(r);
    }
}

// Creates what the files gave; the absences created open are listed.
void EcrireImportAbsencesModule(const ModuleAbsences& m, std::vector<uint32_t>& ouvertes, bool& lettreManquante) {
    // The templates come first because reasons, absences and latenesses look them up by label; the
    // reasons come next because the absences and latenesses need their numbers. Changing this
    // order would leave those references at 0.
    for (const SMSTypeLu& l : m.SMSTypes) CreerSMSType(l.Libelle, 1, 0, l.Texte);
    CreerMotifs(m);
    for (const AbsenceLue& l : m.Absences) {
        Absence r = l.R;
        r.Motif = MotifAbsenceDeLibelle(l.Motif);
        if (l.SMS) r.SMSType = SMSTypeDe(l.SMS);
        // what the school did about the absence it replaces goes to the new one
        const std::vector<Suivi> suivis = SuivisDeLAbsenceA(r.Eleve, r.PlaceDebut);
        // Must follow the copy of the follow-ups, which reads the absence about to go. It also
        // applies within the file: of two overlapping absences of one pupil, the later record
        // wins.
        SupprimerAbsencesRecouvrant(r);
        if (!AbsenceCreerEnregistrement(r, false)) continue;
        // Works on the current absence, so it has to come right after the creation.
        SuivisRattacherAAbsenceCourante(suivis);
        // Only the number is noted; whether to close these absences is asked after the writing
        // bracket has ended.
        if (r.PlaceFin == kPlaceOuverte) ouvertes.push_back(StockageNumeroRecordCourant(UniteAbsences().Table()));
    }
    for (const RetardLu& l : m.Retards) {
        const std::vector<Suivi> suivis = SuivisDuRetardA(l.Eleve, l.Place);
        // Here too the copy above comes first, and a second record for the same pupil and place
        // replaces the first.
        SupprimerRetardA(l.Eleve, l.Place);
        if (!RetardCreer(l.Eleve, l.Place, MotifRetardDeLibelle(l.Motif), l.Professeur, "", l.Duree)) continue;
        SuivisRattacherARetardCourant(suivis);
        // Creation takes the main values only; the remaining ones are set on a copy of the new
        // current record and written back.
        Retard r = RetardCourant();
        r.Regle = l.Regle;
        r.Selection = l.Selection;
        r.SelectionSMS = l.SelectionSMS;
        r.DateEcheance = l.Echeance;
        r.LettreType = 0;
        r.SMSType = SMSTypeDe(l.SMS);
        RetardModifier(r);
    }
    for (const DispenseLue& l : m.Dispenses) DispenseCreer(l.Eleve, l.Matiere, l.Commentaire, l.Debut, l.Fin);
    // Last, because each follow-up is attached to an absence or a lateness that may have been
    // created by the loops above.
    CreerSuivisImportAbsencesModule(m, lettreManquante);
}

// ---------------------------------------------------------------- reading

AgentLu LireAgentSuivi(const FichierDBase& f, const char* nom, const char* prenom, const char* libelle, const char* fonction) {
    // The separate name field wins as soon as the file has it, even if this record leaves it
    // blank; the single label is used only in files without it, and then goes whole into the name.
    AgentLu a;
    if (f.ChampExiste(nom)) {
        a.Nom = f.LireChaine(nom);
        if (f.ChampExiste(prenom)) a.Prenom = f.LireChaine(prenom);
    } else if (f.ChampExiste(libelle)) {
        a.Nom = f.LireChaine(libelle);
    }
    if (f.ChampExiste(fonction)) a.Fonction = f.LireChaine(fonction);
    return a;
}

// Called once for the sending fields and once for the reception fields, whose names differ only by
// the caller's arguments. A field the file lacks leaves its empty or 0 default.
PartieSuiviLue LirePartieSuivi(const FichierDBase& f, const char* action, const char* envoi, const char* code) {
    PartieSuiviLue p;
    if (f.ChampExiste(action)) p.Action = f.LireChaine(action).substr(0, 25);
    if (f.ChampExiste(envoi)) p.Envoi = f.LireNombre(envoi) == 1 ? 1 : 0;
    if (f.ChampExiste(code)) p.CodeAction = f.LireChaine(code).substr(0, 5);
    return p;
}

SuiviLu LireSuiviImportAbsencesModule(const FichierDBase& f) {
    SuiviLu l;
    const double eleve = f.LireNombre("IDELE"), place = f.LireNombre("PLDEB");
    // Checked while still floating-point numbers: converting one outside the 32-bit range would be
    // undefined. The place must also stay below kPlaceOuverte, which is reserved for an open end.
    if (eleve < 0 || eleve > double(UINT32_MAX) || place < 0 || place >= double(kPlaceOuverte))
        throw ErreurDBase(TraduireCle("TvlImportAbsenceEchec"));
    l.IdentEleve = static_cast<uint32_t>(eleve);
    l.Place = static_cast<uint32_t>(place);
    l.Absence = f.LireNombre("ABS") == 1;
    l.Envoi = LirePartieSuivi(f, "LIBACT", "ENVOI", "CODEACT");
    l.Envoi.Agent = LireAgentSuivi(f, "NOMAGT", "PRENOMAGT", "LIBAGT", "FCTAGT");
    if (f.ChampExiste("INTERL")) l.Envoi.Interlocuteur = f.LireChaine("INTERL").substr(0, 20);
    if (f.ChampExiste("DATE")) l.Envoi.Date = f.LireDate("DATE");
    if (f.ChampExiste("COMM")) l.Commentaire = f.LireChaine("COMM").substr(0, 50);
    // The number of fields tells the two layouts apart: under 20 the record has one part only,
    // from 20 on it has a sending and a reception.
    if (f.NombreChamps() < 20) {
        if (f.ChampExiste("NOMMOD")) l.Lettre = f.LireChaine("NOMMOD");
        l.LettreCourrier = !l.Lettre.empty();
        // With no letter named, the single part is taken as an answer if it has no action or if
        // its action is not a sending. An action with ENVOI at 1 stays a sending; with ENVOI at 0
        // it moves to the reception.
        l.EstReponse = l.Lettre.empty() && (l.Envoi.Action.empty() || l.Envoi.Envoi != 1);
    } else {
        if (f.ChampExiste("LET")) l.Lettre = f.LireChaine("LET");
        l.ReceptionLue = true;
        l.Reception = LirePartieSuivi(f, "LIBACTR", "ENVOIR", "CODEACTR");
        l.Reception.Agent = LireAgentSuivi(f, "NOMAGTR", "PRENOMAGTR", "LIBAGTR", "FCTAGTR");
        if (f.ChampExiste("INTERLR")) l.Reception.Interlocuteur = f.LireChaine("INTERLR").substr(0, 20);
        if (f.ChampExiste("DATER")) l.Reception.Date = f.LireDate("DATER");
    }
    // Only the presence of the field is noted; the label to search for comes from Lettre.
    if (f.ChampExiste("SMS")) l.SMS = SMSLu(std::string());
    return l;
}

// Reads every file present and not left out and turns each record into what it will create; False with the
// reason when a file cannot be read or a value does not convert.
bool LireImportAbsencesModule(const std::string& dossier, const std::set<std::string>& ecartes, ModuleAbsences& m,
                              std::string& erreur) {
    // The constants are required, since without them the places in the files could not be known to
    // mean the same hours as the base's.
    const auto constantes = Chemin(dossier, "TVL_CONSTANTE.DBF");
    if (!constantes) {
        erreur = TraduireCle("TvlImportAbsenceConstantesManquantes");
        return false;
    }
    std::optional<FichierDBase> fc, fj, fs, fma, fa, fmr, fr, fd, fsu;
    auto ouvrir = [&](const char* nom, std::optional<FichierDBase>& f) {
        // The constants file is exempt from the user's choice: leaving it out would skip the
        // comparison that protects the base. The test is on the address of the variable, so fc
        // itself must be passed for it.
        if (&f != &fc && ecartes.count(nom)) return true; // left out by the user
        const auto chemin = Chemin(dossier, nom);
        if (!chemin) return true; // missing files are skipped
        f.emplace();
        if (f->Ouvrir(*chemin)) return true;
        erreur = f->Erreur();
        return false;
    };
    // All files are opened before any record is read, so one that cannot be opened ends the import
    // at once, with its own message.
    if (!ouvrir("TVL_CONSTANTE.DBF", fc) || !ouvrir("TVL_JOURFERIE.DBF", fj) || !ouvrir("TVL_SMS.DBF", fs) ||
        !ouvrir("TVL_MOTIFABS.DBF", fma) ||
        !ouvrir("TVL_ABSENCE.DBF", fa) || !ouvrir("TVL_MOTIFRET.DBF", fmr) || !ouvrir("TVL_RETARD.DBF", fr) ||
        !ouvrir("TVL_DISPENSE.DBF", fd) || !ouvrir("TVL_SUIVIS.DBF", fsu))
        return false;
    try {
        Ecarts = ComparerConstantes(*fc);
        // Added to the flags of the constants rather than replacing them, so that the user is told
        // of all the differences together.
        if (fj) Ecarts |= ComparerJoursFeries(*fj);
        // Returns true with nothing read: the files were readable, and the difference is not a
        // reading error. The caller must therefore test Ecarts before it writes.
        if (Ecarts) return true;
        if (fs)
            fs->Parcourir([&](const FichierDBase& e) {
                // Cut to 20 characters, as SMSTypeDeLibelle cuts the label it looks for; the two
                // must agree for a template to be found again. A template without a label could
                // not be referred to and is skipped.
                const std::string libelle = e.LireChaine("LIB").substr(0, 20);
                if (!libelle.empty()) m.SMSTypes.push_back({libelle, e.LireChaine("TEXT").substr(0, 160)});
                return false;
            });
        // Taken only when the absences file was opened, so the path is there to be read. A date of
        // 0 later keeps the question about open absences from being asked.
        if (fa) m.DateAbsences = DateDeModification(*Chemin(dossier, "TVL_ABSENCE.DBF"));
        if (fma) fma->Parcourir([&](const FichierDBase& e) { return m.MotifsAbsence.push_back(LireMotifImportAbsencesModule(e, true)), false; });
        if (fmr) fmr->Parcourir([&](const FichierDBase& e) { return m.MotifsRetard.push_back(LireMotifImportAbsencesModule(e, false)), false; });
        if (fa)
            fa->Parcourir([&](const FichierDBase& e) {
                AbsenceLue l;
                l.Eleve = EleveDe(e);
                // A pupil unknown to the base is not an error: his record is passed over and the
                // import goes on.
                if (l.Eleve == 0) return false; // not imported
                l.Motif = e.LireChaine("LIBMOTIF").substr(0, 28);
                Absence& r = l.R;
                AbsenceInitialiserEnregistrement(r);
                r.Eleve = l.Eleve;
                const double debut = e.LireNombre("PLACEDEB"), fin = e.LireNombre("PLACEFIN");
                // Both values are tested before the conversion to unsigned, and neither may reach
                // the value that marks an open end. The exception leaves the walk and makes the
                // whole import fail, with nothing written.
                if (debut < 0 || fin < 0 || debut >= double(kPlaceOuverte) || fin >= double(kPlaceOuverte))
                    throw ErreurDBase(TraduireCle("TvlImportAbsenceEchec"));
                // an end before the start (0 alone is an open end) would count its places backwards
                if (fin != 0 && fin < debut) throw ErreurDBase(FormaterTexte(TraduireCle("TvlImportAbsenceFinAvantDebut_S"), {"TVL_ABSENCE.DBF"}));
                r.PlaceDebut = static_cast<uint32_t>(debut);
                // 0 as an end means still open, except for an absence that starts at place 0,
                // where it is a real end. So 12 and 0 give an open absence from 12, 0 and 0 an
                // absence of the single place 0, and 12 and 15 one of four places.
                r.PlaceFin = fin == 0 && debut != 0 ? kPlaceOuverte : static_cast<uint32_t>(fin);
                r.DJBulletin = e.LireEntier("DJBUL", -1, INT32_MAX); // -1: still to be computed
                r.CauseSante = VraiImportAbsencesModule(e, "SANTE");
                r.Recevable = VraiImportAbsencesModule(e, "RECEV");
                r.HorsEtablissement = VraiImportAbsencesModule(e, "HE");
                r.Regle = VraiImportAbsencesModule(e, "REGLEE");
                r.Professeur = ProfesseurDe(e);
                // The selection, due date and SMS fields are read only from records of more than
                // 14 fields; with a shorter layout they keep the values set by the initialisation.
                if (e.NombreChamps() > 14) {
                    r.SelectionSMS = VraiImportAbsencesModule(e, "SMSSEL");
                    r.Selection = VraiImportAbsencesModule(e, "SEL");
                    r.DateEcheance = e.LireDate("ECH");
                    l.SMS = LireSMS(e);
                }
                m.Absences.push_back(std::move(l));
                return false;
            });
        if (fr)
            fr->Parcourir([&](const FichierDBase& e) {
                RetardLu l;
                l.Eleve = EleveDe(e);
                if (l.Eleve == 0) return false;
                const double place = e.LireNombre("PLACE");
                // The same bounds as for absences: a place out of range stops the import instead
                // of being converted to some other place.
                if (place < 0 || place >= double(kPlaceOuverte)) throw ErreurDBase(TraduireCle("TvlImportAbsenceEchec"));
                l.Place = static_cast<uint32_t>(place);
                l.Motif = e.LireChaine("LIBMOTIF").substr(0, 28);
                l.Duree = e.ChampExiste("DUREE") ? e.LireEntier("DUREE", 0, INT32_MAX) : 0;
                l.Regle = VraiImportAbsencesModule(e, "REGLE");
                l.Professeur = ProfesseurDe(e);
                // Latenesses have their own threshold, more than 9 fields, for the selection and
                // the due date; the SMS label is read either way, since LireSMS checks for its
                // field.
                if (e.NombreChamps() > 9) {
                    l.SelectionSMS = VraiImportAbsencesModule(e, "SMSSEL");
                    l.Selection = VraiImportAbsencesModule(e, "SEL");
                    l.Echeance = e.LireDate("ECH");
                }
                l.SMS = LireSMS(e);
                m.Retards.push_back(std::move(l));
                return false;
            });
        if (fd)
            fd->Parcourir([&](const FichierDBase& e) {
                DispenseLue l;
                // The pupil is sought by name, first name and birth date alone, without falling
                // back on the national number.
                l.Eleve = EleveDe(e, false);
                TTableStockage* tm = UniteMatieres().Table();
                if (l.Eleve == 0 || !tm) return false;
                TPositionSauvee position(tm);
                // The subject must exist under that label and code; it is not created, and the
                // dispensation is skipped without it.
                if (!MatieresChercherParLibelleEtCode(e.LireChaine("LIBMAT").substr(0, 30), e.LireChaine("CODEMAT").substr(0, 16)))
                    return false;
                l.Matiere = StockageNumeroRecordCourant(tm);
                l.Commentaire = e.LireChaine("COM");
                l.Debut = e.LireDate("DATEDEB");
                l.Fin = e.LireDate("DATEFIN");
                m.Dispenses.push_back(std::move(l));
                return false;
            });
        if (fsu)
            fsu->Parcourir([&](const FichierDBase& e) {
                m.Suivis.push_back(LireSuiviImportAbsencesModule(e));
                return false;
            });
    } catch (const ErreurDBase& x) {
        // Errors thrown inside the record callbacks arrive here too. What m already holds is then
        // of no use, and the caller drops it.
        erreur = x.what();
        return false;
    }
    return true;
}

void AfficherImportAbsencesModule(const std::string& texte) {
    // The message slot may be empty when no screen is attached; the import then runs without a
    // word.
    if (ControlesDonnees.AfficherMessage) ControlesDonnees.AfficherMessage(texte, "");
}

} // namespace

// The text for a set of flags, in order of weight: an occupied base gives no text, another base
// identifier gives its own message and hides the rest, and other differences are listed one a
// line. Having no state of its own, it can be called with flags from elsewhere than this import.
std::string ImportAbsenceTexteDifferences(uint16_t d) {
    if (d == 0 || (d & kDiffBaseOccupee)) return {};
    if (d & kDiffIdentifiant)
        return TraduireCle("TvlImportAbsenceIdentificateurBaseDifferent") + kCrLf +
               TraduireCle("TvlImportAbsenceImportSeulementAvecFichierDBF");
    std::string t = TraduireCle("TvlImportAbsenceBaseDif");
    if (d & (kDiffPremiereHeure | kDiffHeuresParJour | kDiffPlacesParHeure | kDiffPlaceMiJournee)) {
        std::string l = TraduireCle("TvlImportAbsenceGrilleDif") + " (";
        if (d & kDiffPremiereHeure) l += TraduireCle("TvlImportAbsenceGrilleDifPremiereHeure") + ",";
        if (d & kDiffHeuresParJour) l += TraduireCle("TvlImportAbsenceGrilleDifHeuresParJour") + ",";
        if (d & kDiffPlacesParHeure) l += TraduireCle("TvlImportAbsenceGrilleDifPlacesParHeure") + ",";
        if (d & kDiffPlaceMiJournee) l += TraduireCle("TvlImportAbsenceGrilleDifPlaceMiJournee") + ",";
        // Each detail adds a comma and the last comma becomes the closing bracket: two details
        // give "(first,second)". The test around the block guarantees at least one detail, so it
        // is never the opening bracket that is overwritten.
        l.back() = ')';
        t += kCrLf + l + ".";
    }
    if (d & kDiffPremiereDate) t += kCrLf + TraduireCle("TvlImportAbsencePremDateDif");
    if (d & kDiffJoursFeries) t += kCrLf + TraduireCle("TvlImportAbsencejourferiedif");
    // Half-days and open days share one sentence, which appears once even if both differ.
    if (d & (kDiffDemiJournees | kDiffJoursOuvres)) t += kCrLf + TraduireCle("TvlImportAbsenceouvresDif");
    return t + kCrLf + TraduireCle("TvlImportAbsenceImportImp");
}

std::string ImportAbsenceTexteBilan(uint32_t absencesAvant, uint32_t absencesApres, uint32_t retardsAvant,
                                    uint32_t retardsApres, uint32_t dispensesAvant, uint32_t dispensesApres) {
    const std::string ligne = std::string(kCrLf) + "  ";
    std::string t = TraduireCle("TvlImportAbsenceReussi");
    const uint32_t a = absencesApres - absencesAvant, r = retardsApres - retardsAvant, d = dispensesApres - dispensesAvant;
    // Each line picks one of three texts, for none, one or several: 120 absences before and 123
    // after give "3" and the plural text. Where no space is added by hand, it is left to the
    // translated text.
    t += ligne + (a == 0   ? TraduireCle("TvlImportAbsenceAucuneAbsImportee")
                  : a == 1 ? " " + TraduireCle("TvlImportAbsenceUneAbsImportee")
                           : std::to_string(a) + " " + TraduireCle("TvlImportAbsenceAbsImportees"));
    t += ligne + (r == 0   ? TraduireCle("TvlImportAbsenceAucunRetardImporte")
                  : r == 1 ? TraduireCle("TvlImportAbsenceUnRetardImporte")
                           : std::to_string(r) + TraduireCle("TvlImportAbsenceRetardsImportes"));
    t += ligne + (d == 0   ? TraduireCle("TvlImportAbsenceAucunDispenseImporte")
                  : d == 1 ? TraduireCle("TvlImportAbsenceUnDispenseImporte")
                           : std::to_string(d) + " " + TraduireCle("TvlImportAbsenceDispensesImportes"));
    return t;
}

// Tells the two failures of ImportAbsenceExecuter apart: false with 0 here means that the files
// could not be read, not that the bases differ.
uint16_t ImportAbsenceDerniersEcarts() { return Ecarts; }

bool ImportAbsenceExecuter(const std::string& dossier, const std::set<std::string>& ecartes) {
    // Cleared at the start, or a run that fails while opening its files would show the differences
    // of the one before.
    Ecarts = 0;
    ModuleAbsences m;
    std::string erreur;
    // Nothing of the base is changed until every file has been read and converted.
    if (!LireImportAbsencesModule(dossier, ecartes, m, erreur)) {
        const std::string echec = TraduireCle("TvlImportAbsenceEchec");
        // A reading error may already be the general failure text, when a place is out of range;
        // it is then shown once rather than twice.
        AfficherImportAbsencesModule(erreur.empty() || erreur == echec ? echec : echec + kCrLf + erreur);
        return false;
    }
    if (Ecarts) {
        AfficherImportAbsencesModule(ImportAbsenceTexteDifferences(Ecarts));
        return false;
    }
    // Counted before the first write, as the starting point of the totals shown at the end.
    const uint32_t a0 = UniteAbsences().Compteur(), r0 = UniteRetards().Compteur(), d0 = UniteDispenses().Compteur();
    std::vector<uint32_t> ouvertes;
    bool lettreManquante = false;
    {
        // One bracket for all the writing. It ends with this block, so that it is not held while
        // the confirmation below waits for the user.
        TCrochetTable crochet;
        EcrireImportAbsencesModule(m, ouvertes, lettreManquante);
    }
    // Absences still open in the module: closed, when the user agrees, at the end of the day the
    // module last wrote them.
    if (!ouvertes.empty() && m.DateAbsences > 0 &&
        ControlesDonnees.DemanderConfirmation(TraduireCle("TvlImportAbsenceDesAbsencesOuvertesOntEteImportees") + " " +
                                              FormaterDateHeure("dd/mm/yyyy", m.DateAbsences) + " ?")) {
        uint32_t lendemain = 0;
        // Finds the last place of the day by taking the first place of the next and stepping back
        // one: if the next day starts at place 240, the absences close at 239. The test for more
        // than 0 keeps the subtraction from wrapping round to a huge place.
        if (EssayerConvertirDateEnPlace(m.DateAbsences + 1, lendemain) && lendemain > 0) {
            TCrochetTable crochet;
            TPositionSauvee position(UniteAbsences().Table());
            for (uint32_t n : ouvertes)
                if (StockageAllerAuRecord(UniteAbsences().Table(), n)) AbsenceFermerSiOuverte(lendemain - 1);
        }
    }
    if (lettreManquante) AfficherImportAbsencesModule(TraduireCle("TvlImportAbsenceProblemeLettreType"));
    // What falls on closed days and holidays goes or is trimmed.
    AbsencesConvertirJoursOuvres(false);
    RetardsSupprimerJoursNonOuvres();
    PunitionsConvertirJoursOuvres();
    // The counters are read after the cleaning of closed days, so the totals leave out imported
    // records that it removed.
    AfficherImportAbsencesModule(ImportAbsenceTexteBilan(a0, UniteAbsences().Compteur(), r0, UniteRetards().Compteur(), d0,
                                     UniteDispenses().Compteur()));
    return true;
}

} // namespace tvl
