// A copy of the program up to the school-life screens, run as a real process by the several-station
// tests of the pupil absence grid and by the shared-base measure of a whole-day absence
// (scripts/mesurer-journee-absences). Orders, one a line, each answered by one line:
//   "ouvrir <base> <nom>"               opens the shared base under that station name;
//   "quinzaine"                         the school year of the absence tests (tests/stations/StationTablesCommune.h);
//   "classe <nom> <n>"                  a new class of n pupils named <nom>01, <nom>02... over the year;
//   "journee <classe> <semaine> <jour>" the whole-day absence of that open day (0 the first) for the
//                                       class's pupils, as the day button enters it, then the grid
//                                       cells rebuilt: "ok <milliseconds>", and the messages shown
//                                       as " | <text>" after it;
//   "plage <classe> <semaine> <a> <b>"  the same over places a to b of the week (a drag's range);
//   "appel <classe> <semaine> <p>"      the roll call's mark of place p of the week for the class's
//                                       pupils (one update bracket), then the day's rows rebuilt:
//                                       "ok <milliseconds> <rows absent at that slot>";
//   "absents <classe> <semaine>"        the grid of that week for the class as it stands on this
//                                       station: per open day, the number of the class's pupils
//                                       absent at each place, "0:30,30,30,30 1:0,0,0,0 ...";
//   "absences <classe>"                 the class's absences in the base: "<n> <name>:<start>-<end> ..."
//                                       in name then start order;
//   "idents <classe>"                   the idents of the class's pupils, in record order;
//   "mouvements <dossier>"              imports the outside absence program's movements file of
//                                       the folder: "ok <absences> <lateness>" or "echec";
//   "synchro"                           takes the other stations' changes in;
//   "fermer"                            leaves the base and ends.
#include <QApplication>
#include <algorithm>
#include <chrono>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "StationEcransCommune.h"
#include "StationTablesCommune.h"
#include "controls/VclDialogue.h"
#include "recordstore/ControlesPourDonnees.h"
#include "recordstore/Stockage.h"
#include "schoollife/absence/GrilleAbsencesEcran.h"
#include "schoollife/rollcall/EtatAppel.h"
#include "schoollife/rollcall/LignesAppel.h"
#include "tables/UniteTable.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/structure/TvlClasses.h"
#include "tables/viescolaire/GrilleAbsences.h"
#include "tables/temps/PlacesHoraires.h"
#include "tables/viescolaire/MouvementsAbsences.h"
#include "tables/viescolaire/TvlAbsence.h"

namespace {

std::string gMessagesAbsences;

// The class's pupils over the year, in record order; none for an unknown class.
std::vector<uint32_t> ElevesDeLaClasseAbsences(const std::string& nom) {
    if (!tvl::ClassesPositionnerSurNom(nom)) return {};
    const uint32_t classe = tvl::StockageNumeroRecordCourant(tvl::UniteClasses().Table());
    const tvl::CalendrierBase c = tvl::LireCalendrier();
    return tvl::ElevesDeClasseEntreDates(classe, c.PremierJour, c.DernierJour);
}

// The grid of the pupils over the one week, rebuilt from the base as this station holds it.
void ConstruireGrilleAbsences(const std::vector<uint32_t>& eleves, int32_t semaine) {
    tvl::GrilleAbsenceDefinirEleves(tvl::GrilleEcranAbsences(), eleves);
    tvl::SemainesGrilleAbsence().Vider();
    tvl::SemainesGrilleAbsence().Ajouter(semaine);
    tvl::GrilleAbsenceAllouerCellules(tvl::GrilleEcranAbsences(), 1);
    tvl::GrilleAbsenceConstruire(tvl::GrilleEcranAbsences());
}

std::string AbsentsParJour() {
    std::ostringstream s;
    const int32_t ppj = tvl::PlacesParJourGrille();
    for (int32_t j = 0; j < tvl::NombreJoursOuvres(); ++j) {
        s << (j ? " " : "") << j << ':';
        for (int32_t p = 0; p < ppj; ++p) {
            const tvl::CelluleGrilleAbsence* c = tvl::GrilleAbsenceCellule(tvl::GrilleEcranAbsences(), 0, j * ppj + p);
            s << (p ? "," : "") << (c ? c->Absences.size() : 0);
        }
    }
    return s.str();
}

std::string AbsencesDeLaClasse(const std::vector<uint32_t>& eleves) {
    std::vector<std::tuple<std::string, uint32_t, uint32_t>> absences;
    tvl::UniteAbsences().Parcourir(1, [&] {
        const tvl::Absence a = tvl::AbsenceCourante();
        if (!std::binary_search(eleves.begin(), eleves.end(), a.Eleve)) return false;
        std::string nom = "?";
        tvl::TPositionSauvee pe(tvl::UniteEleves().Table());
        if (tvl::StockageAllerAuRecord(tvl::UniteEleves().Table(), a.Eleve)) nom = tvl::EleveCourant().Nom.Texte();
        absences.emplace_back(nom, a.PlaceDebut, a.PlaceFin);
        return false;
    });
    std::sort(absences.begin(), absences.end());
    std::string s = std::to_string(absences.size());
    for (const auto& [nom, debut, fin] : absences) s += " " + nom + ":" + std::to_string(debut) + "-" + std::to_string(fin);
    return s;
}

} // namespace

int main(int argc, char** argv) {
    essai::ApplicationStationEcrans app(argc, argv);
    // confirmations answered yes, as the office answers the question of a class's whole day
    tvl::ProcAfficherMessage = [](bool, const std::string& texte, const std::string&, uint8_t, uint8_t boutons, QWidget*, bool) {
        std::fprintf(stderr, "message: %s\n", texte.c_str());
        gMessagesAbsences += " | " + texte;
        return int((boutons & tvl::mbOui) ? tvl::vcl::mrYes : tvl::vcl::mrOk);
    };
    tvl::ControlesDonnees.AfficherMessage = [](const std::string& texte, const std::string&) { gMessagesAbsences += " | " + texte; };
    tvl::ControlesDonnees.PatienterPendantProcedure = [](const std::string&, const std::function<void()>& p) { p(); };
    essai::LireOrdresStation(
        [&](const std::string& ordre, std::istringstream& in) {
            if (ordre == "quinzaine") {
                essai::PoserQuinzaineStation();
                essai::RepondreStation("ok");
            } else if (ordre == "classe") {
                std::string nom;
                int n = 0;
                in >> nom >> n;
                bool ok = tvl::CreerClasse(nom);
                const uint32_t classe = tvl::StockageNumeroRecordCourant(tvl::UniteClasses().Table());
                for (int i = 1; ok && i <= n; ++i) {
                    char eleve[64];
                    std::snprintf(eleve, sizeof eleve, "%s%02d", nom.c_str(), i);
                    ok = tvl::CreerEleve(eleve, "Essai", classe, 40000);
                }
                essai::RepondreStation(ok ? "ok" : "ko");
            } else if (ordre == "journee" || ordre == "plage") {
                std::string classe;
                int32_t semaine = 0, a = 0, b = 0;
                in >> classe >> semaine >> a;
                const int32_t ppj = tvl::PlacesParJourGrille();
                if (ordre == "plage") {
                    in >> b;
                } else {
                    // the day button's range: from the afternoon when the morning is closed
                    b = a * ppj + ppj - 1;
                    a *= ppj;
                    if (!tvl::EstPlaceOuvree(tvl::ConvertirPlaceSemaineEnPlace(a, semaine))) a += tvl::PremierePlaceApresMidiGrille();
                }
                const std::vector<uint32_t> eleves = ElevesDeLaClasseAbsences(classe);
                ConstruireGrilleAbsences(eleves, semaine);
                gMessagesAbsences.clear();
                const auto t0 = std::chrono::steady_clock::now();
                tvl::MotifAbsenceChoisiGrille() = 0;
                tvl::GrilleAbsenceSaisirIntervalle(tvl::GrilleEcranAbsences(), a, b, false, false);
                tvl::GrilleAbsenceConstruire(tvl::GrilleEcranAbsences());
                const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
                essai::RepondreStation(eleves.empty() ? "ko" : "ok " + std::to_string(int(ms + 0.5)) + gMessagesAbsences);
            } else if (ordre == "appel") {
                std::string classe;
                int32_t semaine = 0, p = 0;
                in >> classe >> semaine >> p;
                const std::vector<uint32_t> eleves = ElevesDeLaClasseAbsences(classe);
                // the screen as it stands before the press: the week's grid, the day's rows
                ConstruireGrilleAbsences(eleves, semaine);
                const uint32_t place = tvl::ConvertirPlaceSemaineEnPlace(p, semaine);
                tvl::EtatSaisieAppel& appel = tvl::EtatAppel();
                appel.ModeListe = tvl::kListeAppelClasse;
                appel.ClasseOuGroupe = tvl::StockageNumeroRecordCourant(tvl::UniteClasses().Table());
                appel.Jour = tvl::ConvertirPlaceEnDate(place);
                appel.Semaine = semaine;
                tvl::LignesAppelRemplir();
                gMessagesAbsences.clear();
                const auto t0 = std::chrono::steady_clock::now();
                tvl::MotifAbsenceChoisiGrille() = 0;
                {
                    tvl::TCrochetTable crochet;
                    tvl::GrilleAbsenceSaisirIntervalle(tvl::GrilleEcranAbsences(), p, p, true, true);
                }
                for (int32_t l = 1; l <= tvl::LignesAppelNombre(); ++l)
                    if (tvl::LignesAppelAllerPosition(l)) tvl::LigneAppelReconstruire();
                const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
                const int32_t creneau = int32_t(place % uint32_t(tvl::PlacesParJourGrille())) + 1;
                int absents = 0;
                for (int32_t l = 1; l <= tvl::LignesAppelNombre(); ++l) absents += tvl::CreneauDans(tvl::LigneAppelA(l)->CreneauxAbsence, creneau);
                char duree[32];
                std::snprintf(duree, sizeof duree, "%.1f", ms);
                essai::RepondreStation(eleves.empty() ? "ko" : "ok " + std::string(duree) + " " + std::to_string(absents) + gMessagesAbsences);
            } else if (ordre == "absents") {
                std::string classe;
                int32_t semaine = 0;
                in >> classe >> semaine;
                ConstruireGrilleAbsences(ElevesDeLaClasseAbsences(classe), semaine);
                essai::RepondreStation(AbsentsParJour());
            } else if (ordre == "absences") {
                std::string classe;
                in >> classe;
                essai::RepondreStation(AbsencesDeLaClasse(ElevesDeLaClasseAbsences(classe)));
            } else if (ordre == "idents") {
                std::string classe, r;
                in >> classe;
                for (uint32_t e : ElevesDeLaClasseAbsences(classe))
                    r += (r.empty() ? "" : " ") + std::to_string(tvl::LireEnregistrement<tvl::Eleve>(e)->Ident);
                essai::RepondreStation(r);
            } else if (ordre == "mouvements") {
                std::string dossier;
                in >> dossier;
                const tvl::BilanMouvementsAbsences b = tvl::ImporterMouvementsAbsences(dossier);
                essai::RepondreStation(b.Reussi ? "ok " + std::to_string(b.Absences) + " " + std::to_string(b.Retards) : "echec");
            } else if (ordre == "synchro") {
                essai::PrendreChangementsStations();
                essai::RepondreStation("ok");
            } else {
                return essai::SuiteOrdre::Inconnu;
            }
            return essai::SuiteOrdre::Continuer;
        },
        [] {
            tvl::GrilleAbsenceLibererCellules(tvl::GrilleEcranAbsences());
            tvl::LignesAppelLibererTable();
        });
    tvl::FinaliserModules();
    return 0;
}
