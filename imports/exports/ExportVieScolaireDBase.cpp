/*
 * Turns records of the school base into dBase tables and places them in a folder as one set. The
 * mode picks a function that reads the records into vectors and then builds its tables in memory,
 * often looking up pupils, teachers and letters through a cache that lives for that one call. No
 * file is touched until the whole set is built. Placing then goes in steps: temporary files,
 * second names for the files to be replaced, renames; a failed step starts a rollback. Rows refer
 * to other tables by name, label or identifier, not by record number.
 */
#include "imports/exports/ExportVieScolaireDBase.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <optional>
#include <set>
#include <unordered_map>

#include "objectdb/Traduction.h"
#include "platform/windows/CodePages.h"
#include "recordstore/NetFile.h"
#include "recordstore/RemplacementFichier.h"
#include "tables/EcritureDBase.h"
#include "tables/FichierBasePourTables.h"
#include "tables/NumerosParcours.h"
#include "tables/UniteTable.h"
#include "tables/Referentiels.h"
#include "tables/communication/TvlLettreType.h"
#include "tables/emploidutemps/DocumentsDesCahiers.h"
#include "tables/emploidutemps/TextesCahierDeTexte.h"
#include "tables/emploidutemps/TvlCahierDeTexte.h"
#include "tables/emploidutemps/TvlCours.h"
#include "tables/emploidutemps/TvlDocumentsJoints.h"
#include "tables/emploidutemps/TvlRelationCoursProfesseur.h"
#include "tables/emploidutemps/TvlTravailAFaire.h"
#include "tables/notes/TvlAppreciation.h"
#include "tables/services/TvlService.h"
#include "tables/services/TvlSousMatiere.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlPeriodes.h"
#include "tables/personnes/TvlAgent.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlFonctions.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/services/TvlMatieres.h"
#include "tables/temps/CalendrierAnnee.h"
#include "tables/temps/LibellesHeures.h"
#include "tables/temps/PlacesHoraires.h"
#include "tables/temps/TvlJoursFeries.h"
#include "tables/viescolaire/TvlAbsence.h"
#include "tables/viescolaire/TvlActionDeSuivi.h"
#include "tables/viescolaire/TvlDispense.h"
#include "tables/viescolaire/TvlMotifAbsence.h"
#include "tables/viescolaire/TvlMotifRetard.h"
#include "tables/viescolaire/TvlRetard.h"
#include "tables/viescolaire/TvlSMSType.h"
#include "tables/viescolaire/TvlSuivis.h"

namespace tvl {

namespace {

using TypeVS = TypeChampDBase;

// A file of numbered rows: the writer's callback fills row i from the i-th record number.
std::string TableExportVS(const std::string& nom, const std::vector<std::pair<const char*, std::pair<TypeVS, uint8_t>>>& champs,
                          size_t lignes, const std::function<void(EcritureDBase&, size_t)>& remplir) {
    EcritureDBase e(nom);
    for (const auto& [n, t] : champs) e.AjouterChamp(n, t.first, t.second);
    // Construire calls back for one row at a time: true says that no row is left, false that one
    // was just filled. The counter lives here, so remplir gets 0, 1, 2 and so on; with lignes at 2
    // the third call answers true, with 0 the first one does.
    size_t i = 0;
    return e.Construire([&](EcritureDBase& w) {
        if (i >= lignes) return true;
        remplir(w, i++);
        return false;
    });
}

// Short names for the field lists, whose entries read name, type, width. The order of a list is
// the order in which its fields are added to the table.
constexpr auto C = TypeVS::Chaine;
constexpr auto N = TypeVS::Nombre;
constexpr auto D = TypeVS::Date;

// What the files read of the other tables, each record read once.
class SourcesExportVS {
public:
    // The pointers handed out lead into the cache and stay valid as long as this object: a later
    // insertion may rehash the map but does not move its elements. The functions that return a
    // text give a copy, empty when the record is missing.
    const Eleve* EleveDe(uint32_t n) { return Lu(eleves_, UniteEleves(), n); }
    std::string LibelleLettre(uint32_t n) {
        const auto* l = Lu(lettres_, UniteLettresTypes(), n);
        return l ? l->Libelle.Texte() : std::string();
    }
    std::string LibelleSMS(uint32_t n) {
        const auto* s = Lu(sms_, UniteSMSTypes(), n);
        return s ? s->Libelle.Texte() : std::string();
    }
    const Professeur* ProfesseurDe(uint32_t n) { return Lu(professeurs_, UniteProfesseurs(), n); }
    const Agent* AgentDe(uint32_t n) { return Lu(agents_, UniteAgents(), n); }
    std::string FonctionDe(uint32_t n) {
        const auto* f = Lu(fonctions_, UniteFonctions(), n);
        return f ? f->Nom.Texte() : std::string();
    }
    const ActionDeSuivi* ActionDe(uint32_t n) { return Lu(actions_, UniteActionsDeSuivi(), n); }

private:
    template <class R>
    const R* Lu(std::unordered_map<uint32_t, std::optional<R>>& cache, const TUniteTable& unite, uint32_t n) {
        // Zero stands for no record, so it is neither read nor given a place in the cache.
        if (n == 0) return nullptr;
        auto it = cache.find(n);
        // An unreadable record is kept as an empty optional, so a number used by a thousand rows
        // is tried once and not a thousand times.
        if (it == cache.end()) it = cache.emplace(n, LireEnregistrement<R>(unite, n)).first;
        return it->second ? &*it->second : nullptr;
    }
    std::unordered_map<uint32_t, std::optional<Eleve>> eleves_;
    std::unordered_map<uint32_t, std::optional<LettreType>> lettres_;
    std::unordered_map<uint32_t, std::optional<SMSType>> sms_;
    std::unordered_map<uint32_t, std::optional<Professeur>> professeurs_;
    std::unordered_map<uint32_t, std::optional<Agent>> agents_;
    std::unordered_map<uint32_t, std::optional<Fonction>> fonctions_;
    std::unordered_map<uint32_t, std::optional<ActionDeSuivi>> actions_;
};

// A null pupil leaves these fields unwritten while the row itself stays. Pass natio as false for a
// table that declares no NATIO field, as the exemptions do.
void EcrireEleveExportVS(EcritureDBase& w, const Eleve* e, bool natio) {
    if (!e) return;
    w.EcrireChaine("NOMEL", e->Nom.Texte());
    w.EcrireChaine("PRENOMEL", e->Prenom.Texte());
    w.EcrireDate("DATENAIS", e->DateNaissance);
    if (natio) w.EcrireChaine("NATIO", e->NumeroNational.Texte());
}

// The calling table must declare both fields; a row without a teacher leaves them unwritten.
void EcrireProfesseurExportVS(EcritureDBase& w, const Professeur* p) {
    if (!p) return;
    w.EcrireChaine("NOMPR", p->Nom.Texte());
    w.EcrireChaine("PRENOMPR", p->Prenom.Texte());
}

// The reason's colour, 0x00BBGGRR, as the module's import reads it back.
std::string CouleurExportVS(uint32_t couleur) {
    // Two characters of prefix, eight digits and the closing null make 11 bytes, so 16 are enough
    // for any 32-bit value. Leading zeros are kept: pure red, 255, comes out as 0x000000FF.
    char b[16];
    std::snprintf(b, sizeof b, "0x%08X", couleur);
    return b;
}

// motifs runs parallel to absences: motifs[i] is the label of absences[i], so the caller must give
// one entry per absence, empty ones included. Reason, letter and SMS go out as labels rather than
// numbers.
std::string FichierAbsencesVS(SourcesExportVS& s, const std::vector<Absence>& absences, const std::vector<std::string>& motifs) {
    return TableExportVS(
        "TVL_ABSENCE.DBF",
        {{"IDENT", {N, 6}},    {"PLACEDEB", {N, 6}}, {"PLACEFIN", {N, 6}}, {"NOMEL", {C, 25}},   {"PRENOMEL", {C, 25}},
         {"DATENAIS", {D, 8}}, {"LIBMOTIF", {C, 28}}, {"DJBUL", {N, 6}},   {"SANTE", {N, 1}},    {"COURRIER", {N, 1}},
         {"RECEV", {N, 1}},    {"HE", {N, 1}},       {"REGLEE", {N, 1}},   {"NATIO", {C, 13}},   {"LETTRE", {C, 20}},
         {"SMS", {C, 20}},     {"SMSSEL", {N, 1}},   {"SEL", {N, 1}},      {"ECH", {D, 8}},      {"NOMPR", {C, 30}},
         {"PRENOMPR", {C, 16}}},
        absences.size(), [&](EcritureDBase& w, size_t i) {
            const Absence& a = absences[i];
            w.EcrireNombre("IDENT", a.Ident);
            w.EcrireNombre("PLACEDEB", a.PlaceDebut);
            // An open absence holds the marker kPlaceOuverte instead of a real place; written out,
            // it would read as an end place, so the field is left unwritten.
            if (a.PlaceFin != kPlaceOuverte) w.EcrireNombre("PLACEFIN", a.PlaceFin);
            EcrireEleveExportVS(w, s.EleveDe(a.Eleve), true);
            w.EcrireChaine("LIBMOTIF", motifs[i]);
            w.EcrireNombre("DJBUL", a.DJBulletin);
            w.EcrireNombre("SANTE", a.CauseSante ? 1 : 0);
            w.EcrireNombre("RECEV", a.Recevable ? 1 : 0);
            w.EcrireNombre("HE", a.HorsEtablissement ? 1 : 0);
            w.EcrireNombre("REGLEE", a.Regle ? 1 : 0);
            w.EcrireChaine("LETTRE", s.LibelleLettre(a.LettreType));
            w.EcrireChaine("SMS", s.LibelleSMS(a.SMSType));
            w.EcrireNombre("SMSSEL", a.SelectionSMS);
            w.EcrireNombre("SEL", a.Selection);
            w.EcrireDate("ECH", a.DateEcheance);
            EcrireProfesseurExportVS(w, s.ProfesseurDe(a.Professeur));
        });
}

// Pairs motifs[i] with retards[i] in the same way as the absences. A lateness has one place and a
// duration, where an absence has a first and a last place.
std::string FichierRetardsVS(SourcesExportVS& s, const std::vector<Retard>& retards, const std::vector<std::string>& motifs) {
    return TableExportVS(
        "TVL_RETARD.DBF",
        {{"IDENT", {N, 6}},   {"PLACE", {N, 6}},     {"NOMEL", {C, 25}}, {"PRENOMEL", {C, 25}}, {"DATENAIS", {D, 8}},
         {"LIBMOTIF", {C, 28}}, {"COURRIER", {N, 1}}, {"REGLE", {N, 1}},  {"NATIO", {C, 13}},    {"LETTRE", {C, 20}},
         {"SMS", {C, 20}},    {"SMSSEL", {N, 1}},    {"SEL", {N, 1}},    {"ECH", {D, 8}},       {"DUREE", {N, 8}},
         {"NOMPR", {C, 30}},  {"PRENOMPR", {C, 16}}},
        retards.size(), [&](EcritureDBase& w, size_t i) {
            const Retard& r = retards[i];
            w.EcrireNombre("IDENT", r.Ident);
            w.EcrireNombre("PLACE", r.Place);
            EcrireEleveExportVS(w, s.EleveDe(r.Eleve), true);
            w.EcrireChaine("LIBMOTIF", motifs[i]);
            w.EcrireNombre("REGLE", r.Regle ? 1 : 0);
            w.EcrireChaine("LETTRE", s.LibelleLettre(r.LettreType));
            w.EcrireChaine("SMS", s.LibelleSMS(r.SMSType));
            w.EcrireNombre("SMSSEL", r.SelectionSMS);
            w.EcrireNombre("SEL", r.Selection);
            w.EcrireDate("ECH", r.DateEcheance);
            w.EcrireNombre("DUREE", r.Duree);
            EcrireProfesseurExportVS(w, s.ProfesseurDe(r.Professeur));
        });
}

std::string FichierConstantesVS() {
    const GrilleLibelles g = GrilleCourante();
    const CalendrierBase c = LireCalendrier();
    std::vector<std::pair<const char*, std::pair<TypeVS, uint8_t>>> champs = {
        {"PREMDATE", {D, 8}}, {"HEUREPJ", {N, 2}}, {"PLACEPH", {N, 2}}, {"PREMHEURE", {C, 5}}, {"PLMIJOUR", {N, 2}}};
    // These arrays name the columns twice, once to declare them and once to fill them, so day j
    // has the same index in both uses and a renamed column needs a single change.
    static const char* const kOuvres[] = {"JOUROUV0", "JOUROUV1", "JOUROUV2", "JOUROUV3", "JOUROUV4", "JOUROUV5", "JOUROUV6"};
    static const char* const kMatins[] = {"DEMIJ0M", "DEMIJ1M", "DEMIJ2M", "DEMIJ3M", "DEMIJ4M", "DEMIJ5M", "DEMIJ6M"};
    static const char* const kApresMidi[] = {"DEMIJ0AM", "DEMIJ1AM", "DEMIJ2AM", "DEMIJ3AM", "DEMIJ4AM", "DEMIJ5AM", "DEMIJ6AM"};
    for (const char* n : kOuvres) champs.push_back({n, {N, 2}});
    for (const char* n : kMatins) champs.push_back({n, {N, 2}});
    for (const char* n : kApresMidi) champs.push_back({n, {N, 2}});
    std::string premiere;
    RecupererLibelleHeureDebut(0, premiere);
    // one row, whatever the number of runs: the count is the call's own
    return TableExportVS("TVL_CONSTANTE.DBF", champs, 1, [&](EcritureDBase& w, size_t) {
        w.EcrireDate("PREMDATE", c.PremierJour);
        w.EcrireNombre("HEUREPJ", g.HeuresParJour);
        w.EcrireNombre("PLACEPH", g.PlacesParHeure);
        w.EcrireChaine("PREMHEURE", premiere);
        w.EcrireNombre("PLMIJOUR", g.PremierePlaceApresMidi);
        // DemiJournees holds two entries a day, morning first: day 3 takes entries 6 and 7 for
        // DEMIJ3M and DEMIJ3AM, and the last day, 6, takes 12 and 13.
        for (size_t j = 0; j < 7; ++j) {
            w.EcrireNombre(kOuvres[j], g.JoursOuvres[j] ? 1 : 0);
            w.EcrireNombre(kMatins[j], c.DemiJournees[2 * j] ? 1 : 0);
            w.EcrireNombre(kApresMidi[j], c.DemiJournees[2 * j + 1] ? 1 : 0);
        }
    });
}

// The periods are gathered before the table is built, because each row also carries their number.
// A record that can't be read counts neither as a row nor in that number.
std::string FichierJoursFeriesVS() {
    std::vector<std::pair<double, double>> periodes;
    for (uint32_t n : NumerosParcours(JoursFeriesParcourir, UniteJoursFeries()))
        if (const auto j = LireEnregistrement<JourFerie>(UniteJoursFeries(), n)) periodes.emplace_back(j->DateDebut, j->DateFin);
    return TableExportVS("TVL_JOURFERIE.DBF", {{"NBJFERIE", {N, 8}}, {"DATEDEB", {D, 8}}, {"DATEFIN", {D, 8}}}, periodes.size(),
                         [&](EcritureDBase& w, size_t i) {
                             // The total and not a row number: with three periods, each of the
                             // three rows says 3.
                             w.EcrireNombre("NBJFERIE", double(periodes.size()));
                             w.EcrireDate("DATEDEB", periodes[i].first);
                             w.EcrireDate("DATEFIN", periodes[i].second);
                         });
}

// The letters are loaded whole before the table is built, since a row may need the label of a
// letter that comes later in the walk.
std::string FichierLettresVS() {
    std::vector<LettreType> lettres;
    for (uint32_t n : NumerosParcours(LettresTypesParcourir, UniteLettresTypes()))
        if (const auto l = LireEnregistrement<LettreType>(UniteLettresTypes(), n)) lettres.push_back(*l);
    // LettreSuivante is matched with Ident, unlike the LettreType of an absence or a reason, which
    // is a record number. Zero names no letter, and if two letters share an Ident the first in the
    // walk is taken. The pointer leads into lettres, which must not grow from here on.
    auto suivante = [&](uint32_t ident) -> const LettreType* {
        for (const auto& l : lettres)
            if (ident != 0 && l.Ident == ident) return &l;
        return nullptr;
    };
    return TableExportVS("TVL_LETTRE.DBF",
                         {{"IDENT", {N, 6}}, {"LIB", {C, 20}}, {"CAT", {N, 2}}, {"SUIVL", {C, 20}}, {"SUIVC", {N, 2}},
                          {"SUIVMOD", {N, 1}}, {"DELAI", {N, 8}}, {"NOM", {C, 30}}, {"DATE", {D, 17}}, {"MOD", {N, 1}}},
                         lettres.size(), [&](EcritureDBase& w, size_t i) {
                             const LettreType& l = lettres[i];
                             w.EcrireNombre("IDENT", l.Ident);
                             w.EcrireChaine("LIB", l.Libelle.Texte());
                             w.EcrireNombre("CAT", l.Categorie);
                             // Without a follower the three SUIV fields stay unwritten. A follower
                             // is described by its label, category and flag, not by its Ident.
                             if (const LettreType* s = suivante(l.LettreSuivante)) {
                                 w.EcrireChaine("SUIVL", s->Libelle.Texte());
                                 w.EcrireNombre("SUIVC", s->Categorie);
                                 w.EcrireNombre("SUIVMOD", s->Protegee ? 0 : 1);
                             }
                             w.EcrireNombre("DELAI", l.Delai);
                             w.EcrireChaine("NOM", l.Fichier.Texte());
                             w.EcrireDateHeure("DATE", l.Date);
                             // The opposite of Protegee: a protected letter gives 0, another one
                             // 1. SUIVMOD is turned round in the same way.
                             w.EcrireNombre("MOD", l.Protegee ? 0 : 1);
                         });
}

// LIB is the text that the SMS columns of the absences, latenesses, reasons and follow-ups carry,
// so a template is matched with them by label and not by IDENT.
std::string FichierSMSVS() {
    std::vector<SMSType> modeles;
    for (uint32_t n : NumerosParcours(SMSTypesParcourir, UniteSMSTypes()))
        if (const auto m = LireEnregistrement<SMSType>(UniteSMSTypes(), n)) modeles.push_back(*m);
    return TableExportVS("TVL_SMS.DBF", {{"IDENT", {N, 6}}, {"LIB", {C, 20}}, {"TEXT", {C, 20}}}, modeles.size(),
                         [&](EcritureDBase& w, size_t i) {
                             w.EcrireNombre("IDENT", modeles[i].Ident);
                             w.EcrireChaine("LIB", modeles[i].Libelle.Texte());
                             w.EcrireChaine("TEXT", modeles[i].Texte.Texte());
                         });
}

// Both maps lead from a record number to the record already loaded, and Genre tells which of them
// Reference belongs to. The maps hold bare pointers, so the caller has to keep the records in
// place during this call.
std::string FichierSuivisVS(SourcesExportVS& s, const std::unordered_map<uint32_t, const Absence*>& absences,
                            const std::unordered_map<uint32_t, const Retard*>& retards) {
    std::vector<Suivi> suivis;
    for (uint32_t n : NumerosParcours(ParcourirSuivis, UniteSuivis())) {
        const auto r = LireEnregistrement<Suivi>(UniteSuivis(), n);
        // The row filler below treats whatever is not an absence as a lateness, so another kind
        // let through here would have its Reference looked up in the wrong map.
        if (!r || (r->Genre != kSuiviAbsence && r->Genre != kSuiviRetard)) continue;
        // With no action on either side and no letter the follow-up gets no row; any one of the
        // three is enough to keep it.
        if (r->ActionEnvoi == 0 && r->ActionReception == 0 && r->LettreType == 0) continue;
        suivis.push_back(*r);
    }
    // Used twice a row, for the sending and for the reception, with the column names as arguments.
    // An agent who can't be found leaves his three columns unwritten.
    auto agent = [&](EcritureDBase& w, uint32_t numero, const char* nom, const char* prenom, const char* fonction) {
        if (const Agent* a = s.AgentDe(numero)) {
            w.EcrireChaine(nom, a->Nom.Texte());
            w.EcrireChaine(prenom, a->Prenoms.Texte());
            w.EcrireChaine(fonction, s.FonctionDe(a->Fonction));
        }
    };
    // Works like agent. The last column carries the action's own Envoi flag and does not tell on
    // which side of the row the action stands.
    auto action = [&](EcritureDBase& w, uint32_t numero, const char* libelle, const char* code, const char* envoi) {
        if (const ActionDeSuivi* a = s.ActionDe(numero)) {
            w.EcrireChaine(libelle, a->Libelle.Texte());
            w.EcrireChaine(code, a->Code.Texte());
            w.EcrireNombre(envoi, a->Envoi ? 1 : 0);
        }
    };
    return TableExportVS(
        "TVL_SUIVIS.DBF",
        {{"IDENT", {N, 6}},     {"IDELE", {N, 8}},      {"PLDEB", {N, 6}},     {"LIBACT", {C, 25}},   {"CODEACT", {C, 5}},
         {"ENVOI", {N, 1}},     {"NOMAGT", {C, 30}},    {"PRENOMAGT", {C, 16}}, {"FCTAGT", {C, 30}},  {"NOMMOD", {C, 24}},
         {"ABS", {N, 1}},       {"DATE", {D, 17}},      {"INTERL", {C, 20}},   {"COMM", {C, 50}},     {"WEB", {N, 1}},
         {"ADM", {N, 1}},       {"CAT", {C, 40}},       {"EVT", {C, 50}},      {"NOMEL", {C, 25}},    {"PRENOMEL", {C, 25}},
         {"DATENAIS", {D, 8}},  {"NATIO", {C, 13}},     {"LET", {C, 20}},      {"SMS", {C, 20}},      {"CATLET", {C, 30}},
         {"DATER", {D, 17}},    {"NOMAGTR", {C, 30}},   {"PRENOMAGTR", {C, 16}}, {"FCTAGTR", {C, 30}}, {"CODEACTR", {C, 5}},
         {"INTERLR", {C, 20}},  {"LIBACTR", {C, 25}},   {"ENVOIR", {N, 1}}},
        suivis.size(), [&](EcritureDBase& w, size_t i) {
            const Suivi& r = suivis[i];
            const bool absence = r.Genre == kSuiviAbsence;
            // Both stay zero when Reference leads to no loaded record. The row is still written
            // then, with PLDEB at 0 and no pupil.
            uint32_t eleve = 0, place = 0;
            if (absence) {
                if (auto it = absences.find(r.Reference); it != absences.end()) eleve = it->second->Eleve, place = it->second->PlaceDebut;
            } else if (auto it = retards.find(r.Reference); it != retards.end()) {
                eleve = it->second->Eleve, place = it->second->Place;
            }
            w.EcrireNombre("IDENT", r.Ident);
            // IDELE is the pupil's Ident; eleve is his record number, which stays out of the file.
            if (const Eleve* e = s.EleveDe(eleve)) w.EcrireNombre("IDELE", e->Ident);
            w.EcrireNombre("PLDEB", place);
            action(w, r.ActionEnvoi, "LIBACT", "CODEACT", "ENVOI");
            agent(w, r.AgentEnvoi, "NOMAGT", "PRENOMAGT", "FCTAGT");
            w.EcrireChaine("NOMMOD", r.AncienneLettre.Texte());
            w.EcrireNombre("ABS", absence ? 1 : 0);
            w.EcrireDateHeure("DATE", r.DateEnvoi);
            w.EcrireChaine("INTERL", r.InterlocuteurEnvoi.Texte());
            w.EcrireChaine("COMM", r.Commentaire.Texte());
            const std::string lettre = s.LibelleLettre(r.LettreType);
            w.EcrireChaine("LET", lettre);
            w.EcrireChaine("SMS", s.LibelleSMS(r.SMSType));
            // The letter is read directly, because the cache gives out its label only and the
            // category is needed here.
            if (r.LettreType) {
                const auto l = LireEnregistrement<LettreType>(UniteLettresTypes(), r.LettreType);
                if (l) w.EcrireChaine("CATLET", LibelleCategorieLettre(l->Categorie));
            }
            w.EcrireDateHeure("DATER", r.DateReception);
            agent(w, r.AgentReception, "NOMAGTR", "PRENOMAGTR", "FCTAGTR");
            action(w, r.ActionReception, "LIBACTR", "CODEACTR", "ENVOIR");
            w.EcrireChaine("INTERLR", r.InterlocuteurReception.Texte());
        });
}

std::string FichierDispensesVS(SourcesExportVS& s) {
    std::vector<Dispense> dispenses;
    for (uint32_t n : NumerosParcours(DispensesParcourir, UniteDispenses()))
        if (const auto d = LireEnregistrement<Dispense>(UniteDispenses(), n)) dispenses.push_back(*d);
    return TableExportVS("TVL_DISPENSE.DBF",
                         {{"IDENT", {N, 6}}, {"LIBMAT", {C, 30}}, {"CODEMAT", {C, 16}}, {"NOMEL", {C, 25}}, {"PRENOMEL", {C, 25}},
                          {"DATENAIS", {D, 8}}, {"DATEDEB", {D, 8}}, {"DATEFIN", {D, 8}}, {"COM", {C, 40}}},
                         dispenses.size(), [&](EcritureDBase& w, size_t i) {
                             const Dispense& d = dispenses[i];
                             w.EcrireNombre("IDENT", d.Ident);
                             // The subject is read again for each row, as the cache keeps no
                             // subjects; one that can't be found leaves LIBMAT and CODEMAT
                             // unwritten. The pupil comes from the cache shared with the other
                             // tables.
                             if (const auto m = LireEnregistrement<Matiere>(UniteMatieres(), d.Matiere)) {
                                 w.EcrireChaine("LIBMAT", m->Libelle.Texte());
                                 w.EcrireChaine("CODEMAT", m->Code.Texte());
                             }
                             EcrireEleveExportVS(w, s.EleveDe(d.Eleve), false);
                             w.EcrireDate("DATEDEB", d.Debut);
                             w.EcrireDate("DATEFIN", d.Fin);
                             w.EcrireChaine("COM", d.Commentaire.Texte());
                         });
}

// Absences and latenesses are loaded first because other tables depend on them: the reasons
// exported are those they use, and the follow-ups reach their pupil through them. One cache serves
// the tables that need it, so a pupil is read once however many of them name him. The files come
// out in the order of the names in FichiersExportVieScolaire; change both together.
std::vector<FichierExportPrepare> PreparerModuleVS() {
    SourcesExportVS s;
    std::vector<Absence> absences;
    for (uint32_t n : NumerosParcours(AbsencesParcourir, UniteAbsences()))
        if (const auto a = LireEnregistrement<Absence>(UniteAbsences(), n)) absences.push_back(*a);
    std::vector<Retard> retards;
    for (uint32_t n : NumerosParcours(RetardsParcourir, UniteRetards()))
        if (const auto r = LireEnregistrement<Retard>(UniteRetards(), n)) retards.push_back(*r);
    // the reasons the records use, and their labels
    std::unordered_map<uint32_t, std::string> libellesAbs, libellesRet;
    std::vector<MotifAbsence> motifsAbs;
    for (uint32_t n : NumerosParcours(MotifsAbsenceParcourir, UniteMotifsAbsence()))
        if (const auto m = LireEnregistrement<MotifAbsence>(UniteMotifsAbsence(), n)) {
            libellesAbs[n] = m->Libelle.Texte();
            motifsAbs.push_back(*m);
        }
    std::vector<std::pair<uint32_t, MotifRetard>> motifsRet;
    for (uint32_t n : NumerosParcours(MotifsRetardParcourir, UniteMotifsRetard()))
        if (const auto m = LireEnregistrement<MotifRetard>(UniteMotifsRetard(), n)) {
            libellesRet[n] = m->Libelle.Texte();
            motifsRet.emplace_back(n, *m);
        }
    std::set<uint32_t> utilisesAbs, utilisesRet;
    std::vector<std::string> motifsAbsences, motifsRetards;
    // These point into absences and retards, so neither vector may grow or shrink between here and
    // the call of FichierSuivisVS.
    std::unordered_map<uint32_t, const Absence*> parNumeroAbs;
    std::unordered_map<uint32_t, const Retard*> parNumeroRet;
    {
        const auto numeros = NumerosParcours(AbsencesParcourir, UniteAbsences());
        for (size_t i = 0; i < absences.size() && i < numeros.size(); ++i) parNumeroAbs[numeros[i]] = &absences[i];
    }
    {
        const auto numeros = NumerosParcours(RetardsParcourir, UniteRetards());
        for (size_t i = 0; i < retards.size() && i < numeros.size(); ++i) parNumeroRet[numeros[i]] = &retards[i];
    }
    // Pushes one label per absence, an empty one when the reason is unknown; leaving it out would
    // shift the labels of the absences that follow.
    for (const Absence& a : absences) {
        utilisesAbs.insert(a.Motif);
        auto it = libellesAbs.find(a.Motif);
        motifsAbsences.push_back(it == libellesAbs.end() ? std::string() : it->second);
    }
    for (const Retard& r : retards) {
        utilisesRet.insert(r.Motif);
        auto it = libellesRet.find(r.Motif);
        motifsRetards.push_back(it == libellesRet.end() ? std::string() : it->second);
    }
    std::vector<std::pair<uint32_t, MotifAbsence>> absUtilises;
    {
        const auto numeros = NumerosParcours(MotifsAbsenceParcourir, UniteMotifsAbsence());
        for (size_t i = 0; i < numeros.size() && i < motifsAbs.size(); ++i)
            if (utilisesAbs.count(numeros[i])) absUtilises.emplace_back(numeros[i], motifsAbs[i]);
    }
    // Only the reasons that some lateness uses are exported, in the order of their own walk and
    // not of their use.
    std::vector<MotifRetard> retUtilises;
    for (const auto& [n, m] : motifsRet)
        if (utilisesRet.count(n)) retUtilises.push_back(m);

    std::vector<FichierExportPrepare> f;
    f.push_back({"TVL_ABSENCE.DBF", FichierAbsencesVS(s, absences, motifsAbsences)});
    f.push_back({"TVL_RETARD.DBF", FichierRetardsVS(s, retards, motifsRetards)});
    f.push_back({"TVL_MOTIFABS.DBF",
                 TableExportVS("TVL_MOTIFABS.DBF",
                               {{"IDENT", {N, 6}}, {"CODE", {C, 2}}, {"LIBELLE", {C, 28}}, {"COULEUR", {C, 50}}, {"SANTE", {N, 1}},
                                {"RECEVABLE", {N, 1}}, {"HE", {N, 1}}, {"LETTRE", {C, 20}}, {"SMS", {C, 20}}, {"DISP", {N, 1}}},
                               absUtilises.size(), [&](EcritureDBase& w, size_t i) {
                                   // LETTRE and SMS come from the reason itself here; an absence
                                   // with this reason has its own two references, which its row
                                   // exports separately.
                                   const MotifAbsence& m = absUtilises[i].second;
                                   w.EcrireNombre("IDENT", m.Ident);
                                   w.EcrireChaine("CODE", m.Code.Texte());
                                   w.EcrireChaine("LIBELLE", m.Libelle.Texte());
                                   w.EcrireChaine("COULEUR", CouleurExportVS(m.Couleur));
                                   w.EcrireNombre("SANTE", m.CauseSante ? 1 : 0);
                                   w.EcrireNombre("RECEVABLE", m.Recevable ? 1 : 0);
                                   w.EcrireNombre("HE", m.HorsEtablissement ? 1 : 0);
                                   w.EcrireChaine("LETTRE", s.LibelleLettre(m.LettreType));
                                   w.EcrireChaine("SMS", s.LibelleSMS(m.SMSType));
                                   w.EcrireNombre("DISP", m.Dispense ? 1 : 0);
                               })});
    f.push_back({"TVL_MOTIFRET.DBF",
                 TableExportVS("TVL_MOTIFRET.DBF",
                               {{"IDENT", {N, 6}}, {"CODE", {C, 2}}, {"LIBELLE", {C, 28}}, {"COULEUR", {C, 50}}, {"LETTRE", {C, 20}},
                                {"SMS", {C, 20}}},
                               retUtilises.size(), [&](EcritureDBase& w, size_t i) {
                                   const MotifRetard& m = retUtilises[i];
                                   w.EcrireNombre("IDENT", m.Ident);
                                   w.EcrireChaine("CODE", m.Code.Texte());
                                   w.EcrireChaine("LIBELLE", m.Libelle.Texte());
                                   w.EcrireChaine("COULEUR", CouleurExportVS(m.Couleur));
                                   w.EcrireChaine("LETTRE", s.LibelleLettre(m.LettreType));
                                   w.EcrireChaine("SMS", s.LibelleSMS(m.SMSType));
                               })});
    f.push_back({"TVL_CONSTANTE.DBF", FichierConstantesVS()});
    f.push_back({"TVL_JOURFERIE.DBF", FichierJoursFeriesVS()});
    f.push_back({"TVL_LETTRE.DBF", FichierLettresVS()});
    f.push_back({"TVL_SMS.DBF", FichierSMSVS()});
    f.push_back({"TVL_SUIVIS.DBF", FichierSuivisVS(s, parNumeroAbs, parNumeroRet)});
    f.push_back({"TVL_DISPENSE.DBF", FichierDispensesVS(s)});
    return f;
}

// Keeps the absences whose Regle flag is not set and works their dates out from their places. It
// makes its own cache, as this mode does not go through PreparerModuleVS.
std::vector<FichierExportPrepare> PreparerNonRegleesVS() {
    std::vector<Absence> absences;
    for (uint32_t n : NumerosParcours(AbsencesParcourir, UniteAbsences()))
        if (const auto a = LireEnregistrement<Absence>(UniteAbsences(), n); a && !a->Regle) absences.push_back(*a);
    SourcesExportVS s;
    // A divisor below, so it is raised to at least 1: a grid that gives 0 places would otherwise
    // cause a division by zero.
    const uint32_t semaine = uint32_t(std::max<int32_t>(1, PlacesParSemaineGrille()));
    return {{"COBA_NEX.DBF",
             TableExportVS("COBA_NEX.DBF",
                           {{"IDENT", {N, 6}}, {"ID_ELEVE", {N, 6}}, {"DATE_DEB", {D, 8}}, {"DATE_FIN", {D, 8}}, {"ID_SDEB", {N, 8}},
                            {"ID_SFIN", {N, 8}}},
                           absences.size(), [&](EcritureDBase& w, size_t i) {
                               const Absence& a = absences[i];
                               w.EcrireNombre("IDENT", a.Ident);
                               if (const Eleve* e = s.EleveDe(a.Eleve)) w.EcrireNombre("ID_ELEVE", e->Ident);
                               w.EcrireDate("DATE_DEB", ConvertirPlaceEnDate(a.PlaceDebut));
                               // The place within its week: with 200 places a week, place 405
                               // gives 405 % 200 = 5.
                               w.EcrireNombre("ID_SDEB", a.PlaceDebut % semaine);
                               // an open absence has no end place to give
                               if (a.PlaceFin != kPlaceOuverte) {
                                   w.EcrireDate("DATE_FIN", ConvertirPlaceEnDate(a.PlaceFin));
                                   w.EcrireNombre("ID_SFIN", a.PlaceFin % semaine);
                               }
                           })}};
}

// The subject of an appraisal without a service, by its kind.
std::string MatiereSansServiceVS(int32_t genre) {
    // The order of the tests gives the ranges: 0, then 1 to 3, then 4 to 6, and the rest. The
    // literals are cut after the escape \xE9 because the c that follows is a hexadecimal digit and
    // would be read as part of it.
    if (genre == 0) return "Appr\xE9" "ciation du relev\xE9 de notes";
    if (genre <= 3) return "Appr\xE9" "ciation g\xE9n\xE9rale";
    if (genre <= 6) return "Commentaire du bulletin";
    return "Appr\xE9" "ciation CPE";
}

std::vector<FichierExportPrepare> PreparerAppreciationsVS() {
    std::vector<Appreciation> appreciations;
    // The kinds are held to 0 to 7 here, so the last text of MatiereSansServiceVS is reached by
    // kind 7 alone. An appraisal without a pupil gets no row.
    for (uint32_t n : NumerosIndex(UniteAppreciations(), 1))
        if (const auto a = LireEnregistrement<Appreciation>(UniteAppreciations(), n); a && a->Eleve != 0 && a->Genre >= 0 && a->Genre <= 7)
            appreciations.push_back(*a);
    // Two keys to the same services: an appraisal names its service by record number, a
    // sub-service names its parent by Ident. If an Ident occurs twice, parIdent keeps the last one
    // read.
    std::unordered_map<uint32_t, Service> services, parIdent;
    for (uint32_t n : NumerosIndex(UniteServices(), 0))
        if (const auto v = LireEnregistrement<Service>(UniteServices(), n)) services[n] = *v, parIdent[v->Ident] = *v;
    return {{"TVL_APPRECIATIONS.DBF",
             TableExportVS("TVL_APPRECIATIONS.DBF",
                           {{"IDENT", {N, 6}}, {"PERIODE", {C, 20}}, {"ELEVE", {C, 50}}, {"CLASSE", {C, 50}}, {"MATIERE", {C, 50}},
                            {"S-MATIERE", {C, 20}}, {"PROF", {C, 50}}, {"APPREC", {C, 250}}},
                           appreciations.size(), [&](EcritureDBase& w, size_t i) {
                               const Appreciation& a = appreciations[i];
                               w.EcrireNombre("IDENT", a.Ident);
                               const auto periode = LireEnregistrement<Periode>(UnitePeriodes(), a.Periode);
                               // An appraisal whose period can't be read is put under the label
                               // Annuelle.
                               w.EcrireChaine("PERIODE", periode ? periode->Nom.Texte() : std::string("Annuelle"));
                               w.EcrireChaine("ELEVE", DesignerEleve(a.Eleve));
                               const auto sv = services.find(a.Service);
                               // Without a service there is no class, sub-subject or teacher to
                               // give: the kind supplies the subject, and the row ends here with
                               // those columns unwritten.
                               if (sv == services.end()) {
                                   w.EcrireChaine("MATIERE", MatiereSansServiceVS(a.Genre));
                                   w.EcrireChaine("APPREC", a.Texte.Texte());
                                   return;
                               }
                               const Service& v = sv->second;
                               if (const auto c = LireEnregistrement<Classe>(UniteClasses(), v.Classe)) w.EcrireChaine("CLASSE", c->Nom.Texte());
                               // Matiere changes meaning with Principal: a main service holds a
                               // subject there, a sub-service a sub-subject, whose subject comes
                               // from the parent. With a parent on subject 12 and a sub-service on
                               // sub-subject 3, MATIERE is the label of subject 12 and S-MATIERE
                               // that of sub-subject 3.
                               if (v.Principal) {
                                   if (const auto m = LireEnregistrement<Matiere>(UniteMatieres(), v.Matiere)) w.EcrireChaine("MATIERE", m->Libelle.Texte());
                               } else {
                                   // A parent that can't be found leaves MATIERE unwritten, but
                                   // the sub-subject is still looked up.
                                   const auto pere = parIdent.find(v.Pere);
                                   if (pere != parIdent.end())
                                       if (const auto m = LireEnregistrement<Matiere>(UniteMatieres(), pere->second.Matiere))
                                           w.EcrireChaine("MATIERE", m->Libelle.Texte());
                                   if (const auto sm = LireEnregistrement<SousMatiere>(UniteSousMatieres(), v.Matiere))
                                       w.EcrireChaine("S-MATIERE", sm->Libelle.Texte());
                               }
                               if (v.Professeur) w.EcrireChaine("PROF", FormaterNomPrenomProfesseur(v.Professeur, false, true));
                               w.EcrireChaine("APPREC", a.Texte.Texte());
                           })}};
}

// The texts of one row, made while its entry is being visited and written to the table after the
// visit. Once filled, Professeurs holds at least one text, and it may hold more than the ten that
// get a column.
struct EntreeCahierVS {
    uint32_t Ident = 0;
    std::string Matiere, Date, Heure, Titre, Contenu, Travail, Documents;
    std::vector<std::string> Professeurs;
};

// Callback for the walk over an entry's documents: donnees must point to the std::string that
// collects the labels, one per line. It appends, so each entry needs a string of its own.
bool RetenirDocumentVS(void* donnees) {
    *static_cast<std::string*>(donnees) += LireLibelleDocumentJoint() + "\r\n";
    return false;
}

// Gathers the entries first and writes them in a second step, because the table needs its number
// of rows at the start and the entries without a course are known only once they are read.
std::vector<FichierExportPrepare> PreparerCahiersVS() {
    std::vector<EntreeCahierVS> entrees;
    // A divisor for the end place below, hence at least 1.
    const int32_t placesJour = std::max<int32_t>(1, PlacesParJourGrille());
    VisiterNumeros(UniteCahiersDeTexte(), NumerosIndex(UniteCahiersDeTexte(), 0), [&](uint32_t cahier) {
        // The readers of the date and the contents take no record number: they depend on the entry
        // being visited, so their calls have to stay inside this callback.
        const CahierDeTexte& r = CahierDeTexteCourant();
        const auto cours = r.Cours != 0 ? LireEnregistrement<Cours>(r.Cours) : std::nullopt;
        if (!cours) return; // only the entries of a course
        EntreeCahierVS e;
        e.Ident = r.Ident;
        const auto m = LireEnregistrement<Matiere>(UniteMatieres(), cours->Matiere);
        e.Matiere = m ? m->Libelle.Texte() : std::string("AUCUNE MATIERE");
        e.Date = LireDateCahierDeTexte();
        std::string debut, fin;
        RecupererLibelleHeureDebutAbsolue(int32_t(cours->Place), debut);
        // The start is looked up by absolute place, the end by place of the day. With 20 places a
        // day, a course at place 45 lasting 3 ends on 45 + 3 - 1 = 47, and 47 % 20 = 7. A duration
        // of 0 counts as 1, otherwise the end would fall one place before the start.
        RecupererLibelleFinPlace(int32_t((cours->Place + std::max<uint32_t>(1, cours->Duree) - 1) % uint32_t(placesJour)), fin);
        e.Heure = debut + " \xE0 " + fin;
        for (uint32_t p : ListerProfesseursDuCours(r.Cours)) e.Professeurs.push_back(FormaterNomPrenomProfesseur(p, false, true));
        // Gives PROF1 a text even for a course without teachers.
        if (e.Professeurs.empty()) e.Professeurs.push_back("AUCUN PROFESSEUR");
        e.Titre = r.Titre.Texte();
        e.Contenu = LireContenuCahierDeTexte();
        // One line per piece of homework, closed by its due date. If the record can't be read the
        // date stays blank, but the line is still added.
        for (uint32_t t : TravauxDuCahier(cahier)) {
            const auto travail = LireEnregistrement<TravailAFaire>(t);
            e.Travail += LireLibelleTravailAFaire(t) + " pour le " +
                         (travail ? FormaterEcheanceTravailAFaire(travail->DateEcheance, true) : std::string()) + "\r\n";
        }
        CahierDeTexteParcourirDocuments(cahier, RetenirDocumentVS, &e.Documents);
        entrees.push_back(std::move(e));
    });
    static const char* const kProfs[] = {"PROF1", "PROF2", "PROF3", "PROF4", "PROF5", "PROF6", "PROF7", "PROF8", "PROF9", "PROF10"};
    std::vector<std::pair<const char*, std::pair<TypeVS, uint8_t>>> champs = {
        {"IDENT", {N, 6}}, {"MATIERE", {C, 50}}, {"DATE", {C, 50}}, {"HEURE", {C, 50}}};
    // The ten teacher columns are declared whatever the entries hold, from the array that also
    // names them when a row is filled. The limit of ten used there must follow the length of this
    // array, or the index would run past its end.
    for (const char* p : kProfs) champs.push_back({p, {C, 50}});
    champs.push_back({"TITRE", {C, 50}});
    for (const char* n : {"CONTENU", "TRAVAIL", "DOC_JOINTS"}) champs.push_back({n, {C, 250}});
    return {{"TVL_CAHIERS_DE_TEXTES.DBF",
             TableExportVS("TVL_CAHIERS_DE_TEXTES.DBF", champs, entrees.size(), [&](EcritureDBase& w, size_t i) {
                 const EntreeCahierVS& e = entrees[i];
                 w.EcrireNombre("IDENT", e.Ident);
                 w.EcrireChaine("MATIERE", e.Matiere);
                 w.EcrireChaine("DATE", e.Date);
                 w.EcrireChaine("HEURE", e.Heure);
                 // at most ten teachers
                 for (size_t p = 0; p < e.Professeurs.size() && p < 10; ++p) w.EcrireChaine(kProfs[p], e.Professeurs[p]);
                 w.EcrireChaine("TITRE", e.Titre);
                 w.EcrireChaine("CONTENU", e.Contenu);
                 w.EcrireChaine("TRAVAIL", e.Travail);
                 w.EcrireChaine("DOC_JOINTS", e.Documents);
             })}};
}

// ---------------------------------------------------------------- putting the files in place

bool EcrireToutExportVS(int fd, const std::string& octets) {
    // write may take fewer bytes than asked, so the loop goes on from where it stopped: if 4096 of
    // 10000 bytes are taken, o moves on by 4096 and 5904 remain. An interrupted call is tried
    // again; another error or a count of zero gives up. Empty contents succeed without a call.
    const char* o = octets.data();
    size_t n = octets.size();
    while (n) {
        const ssize_t k = ::write(fd, o, n);
        if (k < 0 && errno == EINTR) continue;
        if (k <= 0) return false;
        o += k;
        n -= size_t(k);
    }
    return true;
}

// A new file beside the target, whole on the disk; empty when it could not be made.
std::string FichierProvisoireExportVS(const std::string& cible, const std::string& octets) {
    // Tries .tmp, then .tmp1 up to .tmp99. O_EXCL makes open fail on a name that exists, so a file
    // already there is neither overwritten nor removed, and only that failure leads to the next
    // name. Standing in the target's folder, the file can later take the target's name by a
    // rename.
    for (int i = 0; i < 100; ++i) {
        const std::string nom = cible + ".tmp" + (i ? std::to_string(i) : std::string());
        if (PanneSimulee("creer", nom) != 0) return {};
        const int fd = ::open(win::NativePath(nom).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0) {
            if (errno == EEXIST) continue;
            return {};
        }
        // The tests stop at the first failure, so nothing is written after a simulated one. A
        // negative EchecEcritureFichiersApres sets no limit; at 1000, contents of 1001 bytes fail.
        // fsync comes last, so that the bytes are on the disk before the caller renames the file.
        bool ok = PanneSimulee("ecrire", nom) == 0 &&
                  (EchecEcritureFichiersApres < 0 || int64_t(octets.size()) <= EchecEcritureFichiersApres) &&
                  EcrireToutExportVS(fd, octets) && ::fsync(fd) == 0;
        // close stands first so that it runs even when ok is already false; the other way round
        // the descriptor would stay open. An error from close counts as a failed write.
        ok = ::close(fd) == 0 && ok;
        // After a failure the partial file is removed here, so an empty result leaves the caller
        // nothing to clean up. No other name is tried in that case.
        if (ok) return nom;
        ::unlink(win::NativePath(nom).c_str());
        return {};
    }
    return {};
}

std::string CheminDansDossierVS(const std::string& dossier, const std::string& nom) {
    // An empty folder leaves the bare name, relative to the current folder. A slash is added only
    // where the folder lacks one: out and out/ both give out/TVL_SMS.DBF.
    if (dossier.empty()) return nom;
    return dossier.back() == '/' ? dossier + nom : dossier + "/" + nom;
}

} // namespace

std::vector<std::string> FichiersExportVieScolaire(uint8_t mode) {
    // Gives the names without reading the base. They must match, mode by mode, the files that
    // PreparerExportVieScolaire builds; an unknown mode gives an empty list in both.
    switch (mode) {
    case kExportVieScolaireModule:
        return {"TVL_ABSENCE.DBF",  "TVL_RETARD.DBF", "TVL_MOTIFABS.DBF", "TVL_MOTIFRET.DBF", "TVL_CONSTANTE.DBF",
                "TVL_JOURFERIE.DBF", "TVL_LETTRE.DBF", "TVL_SMS.DBF",      "TVL_SUIVIS.DBF",   "TVL_DISPENSE.DBF"};
    case kExportAppreciationsDBase: return {"TVL_APPRECIATIONS.DBF"};
    case kExportAbsencesNonReglees: return {"COBA_NEX.DBF"};
    case kExportCahiersDeTextesDBase: return {"TVL_CAHIERS_DE_TEXTES.DBF"};
    default: return {};
    }
}

// Builds the contents in memory and writes nothing to the folder. An EchecDBase raised on the way
// is not caught here; ExporterVieScolaireDBase turns it into a message.
std::vector<FichierExportPrepare> PreparerExportVieScolaire(uint8_t mode) {
    switch (mode) {
    case kExportVieScolaireModule: return PreparerModuleVS();
    case kExportAbsencesNonReglees: return PreparerNonRegleesVS();
    case kExportAppreciationsDBase: return PreparerAppreciationsVS();
    case kExportCahiersDeTextesDBase: return PreparerCahiersVS();
    default: return {};
    }
}

// Works in passes, each finished for the whole set before the next begins: temporary files, second
// names, renames, then the move of the old files to their .bak names. The targets are first
// changed by the renames, so a failure in the two passes before leaves them as they were.
BilanExportVieScolaire PoserFichiersExport(const std::string& dossier, const std::vector<FichierExportPrepare>& fichiers) {
    // Records how far one file has come, so that echouer knows what to undo: an empty Provisoire
    // or Ancien means there is no such file to remove, and Pose that the target already holds the
    // new contents.
    struct Pose {
        std::string Cible, Provisoire, Ancien; // Ancien: a second name of the file replaced
        bool Pose = false;
    };
    std::vector<Pose> poses;
    BilanExportVieScolaire bilan;
    auto echouer = [&](const std::string& nom) {
        // the new files renamed so far give way to the old ones again
        for (Pose& p : poses) {
            // Only a file already placed has changed its target. One that replaced an older file
            // is undone by renaming the second name over it, one that replaced nothing by deleting
            // it.
            if (p.Pose) {
                if (!p.Ancien.empty()) {
                    if (::rename(win::NativePath(p.Ancien).c_str(), win::NativePath(p.Cible).c_str()) == 0) p.Ancien.clear();
                } else {
                    ::unlink(win::NativePath(p.Cible).c_str());
                }
            }
            if (!p.Provisoire.empty()) ::unlink(win::NativePath(p.Provisoire).c_str());
            if (!p.Ancien.empty()) ::unlink(win::NativePath(p.Ancien).c_str());
        }
        bilan.Reussi = false;
        bilan.Fichier = nom;
        bilan.Message = FormaterTexte(TraduireCle("EcnExportAbsenceEchecFichier_S"), {nom});
        return bilan;
    };
    for (const FichierExportPrepare& f : fichiers) {
        Pose p;
        p.Cible = CheminDansDossierVS(dossier, f.Nom);
        struct stat st;
        // a name taken by a folder, or a file that may not be written, is not replaced
        if (::stat(win::NativePath(p.Cible).c_str(), &st) == 0 && (!S_ISREG(st.st_mode) || FichierEnLectureSeule(p.Cible)))
            return echouer(f.Nom);
        p.Provisoire = FichierProvisoireExportVS(p.Cible, f.Octets);
        // p is not in poses yet and has no temporary file, so echouer deals only with the files
        // handled before it.
        if (p.Provisoire.empty()) return echouer(f.Nom);
        poses.push_back(std::move(p));
    }
    // the old files keep a second name until every new one has its own
    for (size_t i = 0; i < poses.size(); ++i) {
        Pose& p = poses[i];
        if (!FichierExiste(p.Cible)) continue;
        // Named after the temporary file, for example TVL_SMS.DBF.tmp.bak. A leftover of that name
        // is removed first, since link refuses a name that exists.
        const std::string ancien = p.Provisoire + ".bak";
        ::unlink(win::NativePath(ancien).c_str());
        // A hard link leaves the old file under its own name too, so the target is not missing
        // while it waits to be replaced. On a file system without hard links this fails, and the
        // export stops before a target has been replaced.
        if (::link(win::NativePath(p.Cible).c_str(), win::NativePath(ancien).c_str()) != 0) return echouer(fichiers[i].Nom);
        // Set only once link has succeeded, so that echouer does not try to restore from a name
        // that was not made.
        p.Ancien = ancien;
    }
    for (size_t i = 0; i < poses.size(); ++i) {
        Pose& p = poses[i];
        if (!RenommerFichier(p.Provisoire, p.Cible)) return echouer(fichiers[i].Nom);
        // The temporary name is gone after the rename, so it is cleared to keep echouer from
        // removing it; Pose tells echouer that this target now has to be put back.
        p.Provisoire.clear();
        p.Pose = true;
    }
    // The new set is in place by now, and each old file becomes the .bak of its target. If that
    // rename fails the second name is simply removed, and the export still counts as done.
    for (Pose& p : poses)
        if (!p.Ancien.empty() && ::rename(win::NativePath(p.Ancien).c_str(), win::NativePath(CheminBak(p.Cible)).c_str()) != 0)
            ::unlink(win::NativePath(p.Ancien).c_str());
    // An empty folder means the current one, as in CheminDansDossierVS.
    ViderDossier(dossier.empty() ? std::string(".") : dossier);
    bilan.Reussi = true;
    return bilan;
}

BilanExportVieScolaire ExporterVieScolaireDBase(uint8_t mode, const std::string& dossier) {
    std::vector<FichierExportPrepare> fichiers;
    // The preparation ends before the folder is touched, so after an EchecDBase the message can
    // say that nothing was replaced. Other exceptions go on to the caller.
    try {
        fichiers = PreparerExportVieScolaire(mode);
    } catch (const EchecDBase& e) {
        BilanExportVieScolaire b;
        b.Message = std::string(e.what()) + "\r\n" + TraduireCle("EcnExportAbsenceRienRemplace");
        return b;
    }
    BilanExportVieScolaire b = PoserFichiersExport(dossier, fichiers);
    // A failure keeps the message that names the file. The module's tables and the unsettled
    // absences share the last of the three texts.
    if (b.Reussi) b.Message = TraduireCle(mode == kExportAppreciationsDBase      ? "EcnMenusFinExportAppreciations"
                                          : mode == kExportCahiersDeTextesDBase ? "EcnMenusFinExportCahiersDeTextes"
                                                                                : "EcnExportAbsenceFichierExp");
    return b;
}

} // namespace tvl
