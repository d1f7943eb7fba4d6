// A station of a shared base that merges a teacher's marks file as a real process, for the
// two-station tests: the other station must see the merge as one change. One order a line on
// standard input, one answer line each:
//   "connecter PROFILS LOGIN MOT_DE_PASSE"  that user of the parent's profiles file logged in ("ok"/"ko")
//   "ouvrir CHEMIN POSTE"    opens the base as the program does, under that station name ("ok"/"ko")
//   "rejoindre CHEMIN POSTE" joins the base another station opened
//   "preparer DOSSIER"       the marks file of the first teacher with services written into the
//      folder with a test more on his first service, its marks and its changed mark as the teacher's
//      program leaves them; those entries are then given up here. Answers the file's path, "ko"
//   "fusionner FICHIER"      merges the file as the import command does; once its records are in,
//      still inside its bracket, says "verrou <depth>" and waits for the line "continuer"; then
//      "fin <result> <depth>" (0 merged, 1 locked, 2 read error)
//   "devoirs" / "notes"      how many tests / marks the base holds
//   "changements"            the other stations' changes taken in ("ok")
//   "fermer"                 the base left ("ok"); "fin" ends the station
#include <QApplication>
#include <QTest>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <string>

#include "ConnexionEssai.h"
#include "StationTablesCommune.h"
#include "basefile/OuvertureBase.h"
#include "controls/ImportsPourEcrans.h"
#include "controls/VclDialogue.h"
#include "foundation/LongSet.h"
#include "foundation/ValeursNotes.h"
#include "imports/professeurs/ImportFichiersNotes.h"
#include "people/FichiersNotesProfesseurs.h"
#include "platform/Modules.h"
#include "platform/windows/CodePages.h"
#include "recordstore/ControlesPourDonnees.h"
#include "recordstore/CoquillePourDonnees.h"
#include "recordstore/NetBases.h"
#include "recordstore/Stockage.h"
#include "tables/EtatBase.h"
#include "tables/NotesPourDonnees.h"
#include "tables/UniteTable.h"
#include "tables/notes/TvlDevoir.h"
#include "tables/notes/TvlNotesDEleve.h"
#include "tables/notes/TvlRelationDevoirService.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/services/ServicesParcours.h"
#include "tables/services/TvlService.h"
#include "tables/temps/CalendrierAnnee.h"

namespace {

void DireNotes(const std::string& ligne) {
    std::printf("%s\n", ligne.c_str());
    std::fflush(stdout);
}

void MessageNotes(const std::string& texte) { std::fprintf(stderr, "message: %s\n", tvl::win::Cp1252ToUtf8(texte).c_str()); }

// The first teacher with a service whose tests use a period, with that service and period.
bool ProfesseurDuFichierNotes(uint32_t& professeur, uint32_t& service, uint32_t& periode, double& date) {
    professeur = service = periode = 0;
    tvl::UniteRelationsDevoirService().Parcourir(1, [&] {
        const tvl::RelationDevoirService r = tvl::RelationDevoirServiceCourante();
        const auto s = tvl::LireEnregistrement<tvl::Service>(tvl::UniteServices(), r.Service);
        if (!s || s->Professeur == 0 || r.PeriodePrincipale == 0) return false;
        professeur = s->Professeur;
        service = r.Service;
        periode = r.PeriodePrincipale;
        date = tvl::NotesDonnees.DateDevoir(r.Devoir);
        return true;
    });
    return professeur != 0;
}

std::string PreparerFichierNotes(const std::string& dossier) {
    uint32_t professeur = 0, service = 0, periode = 0;
    double date = 0;
    if (!ProfesseurDuFichierNotes(professeur, service, periode, date)) return "ko";
    std::vector<uint32_t> eleves;
    {
        tvl::TPositionSauvee p(tvl::UniteServices().Table());
        if (!tvl::StockageAllerAuRecord(tvl::UniteServices().Table(), service)) return "ko";
        const double premier = tvl::LireCalendrier().PremierJour;
        tvl::ServiceParcourirEleves(
            [](void* d) {
                auto& v = *static_cast<std::vector<uint32_t>*>(d);
                v.push_back(tvl::StockageNumeroRecordCourant(tvl::UniteEleves().Table()));
                return v.size() >= 5;
            },
            &eleves, premier, premier + 364);
    }
    tvl::ImportsEcrans.ChoisirDossier = [dossier](const std::string&, const tvl::LongSet&, bool, bool&, std::string&) { return dossier; };
    bool fait = false;
    {
        tvl::TCrochetTable crochet;
        tvl::MarquerCrochetBase();
        if (tvl::CreerDevoir(service, tvl::kNoteUn, false, date, false, false, "poste", tvl::kNoteVingt, false, {{service, periode, 0}})) {
            const uint32_t d = tvl::StockageNumeroRecordCourant(tvl::UniteTableDevoirs().Table());
            tvl::Devoir image;
            std::memcpy(&image, tvl::UniteTableDevoirs().Tampon(), sizeof image);
            image.ModificationClient = 1;
            tvl::ModifierDevoir(image);
            for (uint32_t e : eleves) tvl::NoteDEleveCreer(0x0E00, e, d, false);
            tvl::LongSet choisis;
            tvl::LongSetInitialiser(choisis);
            tvl::LongSetAjouter(professeur, choisis);
            tvl::GenererFichiersProfesseurs(choisis, false);
            tvl::LongSetLiberer(choisis);
            fait = true;
        }
        tvl::RevenirAuCrochetBaseMarque();
    }
    if (!fait) return "ko";
    for (const auto& x : std::filesystem::directory_iterator(dossier))
        if (x.path().extension() == ".dvr") return tvl::win::ProgramPath(x.path().string()).value_or(x.path().string());
    return "ko";
}

std::string FusionnerFichierNotes(const std::string& fichier) {
    const auto programme = tvl::ControlesDonnees.PatienterPendantProcedure;
    bool dit = false;
    tvl::ControlesDonnees.PatienterPendantProcedure = [&](const std::string& texte, const std::function<void()>& procedure) {
        programme(texte, procedure);
        if (dit) return;
        dit = true;
        DireNotes("verrou " + std::to_string(tvl::ProfondeurVerrou));
        for (std::string l; std::getline(std::cin, l);)
            if (l == "continuer") break;
    };
    const tvl::ResultatFusionFichierNotes r = tvl::ImporterFichierProfesseur(fichier);
    tvl::ControlesDonnees.PatienterPendantProcedure = programme;
    return "fin " + std::to_string(int(r)) + " " + std::to_string(tvl::ProfondeurVerrou);
}

} // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("TAVELIN_SANS_SURVEILLANCE", "1", 0);
    QApplication app(argc, argv);
    tvl::InitialiserModulesDesCouches();
    tvl::ControlesDonnees.AfficherMessage = [](const std::string& t, const std::string&) { MessageNotes(t); };
    tvl::CoquilleDonnees.AfficherMessage = tvl::ControlesDonnees.AfficherMessage;
    tvl::ControlesDonnees.AfficherMessageTemporise = [](const std::string& t, int32_t) { MessageNotes(t); };
    tvl::CoquilleDonnees.DemanderOuiNon = [](const std::string&, const std::string&) { return true; };
    // a change that waits for the base keeps waiting when asked
    tvl::ControlesDonnees.DemanderConfirmation = [](const std::string&) { return true; };
    tvl::ProcAfficherMessage = [](bool, const std::string& texte, const std::string&, uint8_t, uint8_t boutons, QWidget*, bool) {
        MessageNotes(texte);
        return int((boutons & tvl::mbOui) ? tvl::vcl::mrYes : (boutons & tvl::mbOK) ? tvl::vcl::mrOk : tvl::vcl::mrNo);
    };
    for (std::string ligne; std::getline(std::cin, ligne);) {
        for (int i = 0; i < 3; ++i) {
            QApplication::processEvents();
            QTest::qWait(5);
        }
        std::istringstream in(ligne);
        std::string cmd;
        in >> cmd;
        if (cmd == "fin") break;
        if (cmd == "connecter") {
            DireNotes(essai_station::ConnecterDepuisOrdre(in) ? "ok" : "ko");
        } else if (cmd == "ouvrir") {
            std::string chemin;
            in >> chemin >> tvl::NomConnexion;
            DireNotes(tvl::OuvrirBase(chemin, false) ? "ok" : "ko");
        } else if (cmd == "rejoindre") {
            std::string chemin, nom;
            in >> chemin >> nom;
            DireNotes(essai::OuvrirStationTables(chemin, nom, tvl::CodeUtilisateurCourant) ? "ok" : "ko");
        } else if (cmd == "preparer") {
            std::string dossier;
            in >> dossier;
            DireNotes(PreparerFichierNotes(dossier));
        } else if (cmd == "fusionner") {
            std::string fichier;
            std::getline(in >> std::ws, fichier);
            DireNotes(FusionnerFichierNotes(fichier));
        } else if (cmd == "devoirs") {
            DireNotes(std::to_string(tvl::UniteTableDevoirs().Compter()));
        } else if (cmd == "notes") {
            DireNotes(std::to_string(tvl::UniteNotesDEleve().Compter()));
        } else if (cmd == "changements") {
            if (tvl::ReseauVerrouillerBase(true, 1)) tvl::ReseauDeverrouillerBase(false);
            DireNotes("ok");
        } else if (cmd == "fermer") {
            tvl::FermerBase();
            DireNotes("ok");
        } else {
            DireNotes("inconnu");
        }
    }
    tvl::FinaliserModules();
    return 0;
}
