// A station of a shared base for the several-process tests of the web information items: reads one
// command per line on its standard input, answers one line. "repondre" writes an answer as the web
// server does, through the answers' file and the change journal, unchecked.
#include <cstdio>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "StationTablesCommune.h"
#include "foundation/Trace.h"
#include "recordstore/Stockage.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/web/TvlInformationsDiverses.h"

namespace {

uint32_t InfoNommee(const std::string& titre) {
    uint32_t n = 0;
    tvl::ParcourirNumeros(tvl::UniteInformationsDiverses().Table(), [&] {
        if (tvl::InformationDiverseCourante().Titre.Texte() == titre) n = tvl::InformationDiverseCouranteNumero();
        return n != 0;
    });
    return n;
}

uint32_t EleveNomme(const std::string& nom) {
    uint32_t n = 0;
    tvl::ParcourirNumeros(tvl::UniteEleves().Table(), [&] {
        if (tvl::EleveCourant().Nom.Texte() == nom) n = tvl::StockageNumeroRecordCourant(tvl::UniteEleves().Table());
        return n != 0;
    });
    return n;
}

} // namespace

int main() {
    essai::DemarrerStationTables();
    // the trace lines of the records left out, for the test to read
    static const std::vector<std::string>& traces = essai::GarderTracesStation(".IRQ", true);
    essai::LireCommandesStationTables("ADM", [](const std::string& cmd, std::istringstream& in) -> std::optional<std::string> {
        if (cmd == "eleve") {
            std::string nom;
            in >> nom;
            tvl::Eleve e;
            tvl::ElevesInitialiserEnregistrement(e);
            e.Nom.Affecter(nom);
            return std::string(tvl::UniteEleves().Creer(&e, tvl::CM_CREER_ELEVE) ? "ok" : "refus");
        }
        if (cmd == "info") {
            // "info title": a yes/no item
            std::string titre;
            in >> titre;
            return std::string(tvl::InformationDiverseCreer(0, 0, titre, "", "", tvl::kReponseOuiNon, 46000, 46000, 46363, true, 0, 100) ? "ok"
                                                                                                                                   : "refus");
        }
        if (cmd == "repondre") {
            // "repondre title pupil option"
            std::string titre, nom;
            int option = 0;
            in >> titre >> nom >> option;
            uint8_t choix[7] = {};
            choix[option / 8] = uint8_t(1u << (option % 8));
            return std::string(tvl::ReponseQuestionnaireCreer(InfoNommee(titre), EleveNomme(nom), choix, 46010, 0, true) ? "ok" : "refus");
        }
        if (cmd == "changer") {
            // "changer title pupil option": the pupil's answer takes that one option, as the web server writes it
            std::string titre, nom;
            int option = 0;
            in >> titre >> nom >> option;
            uint8_t choix[7] = {};
            choix[option / 8] = uint8_t(1u << (option % 8));
            const uint32_t reponse = tvl::ReponseQuestionnaireDe(InfoNommee(titre), EleveNomme(nom));
            if (!reponse || !tvl::StockageAllerAuRecord(tvl::UniteReponsesQuestionnaire().Table(), reponse)) return std::string("aucune");
            return std::string(tvl::ReponseQuestionnaireModifierChoix(choix) ? "ok" : "refus");
        }
        if (cmd == "supprimer") {
            // "supprimer title pupil": the pupil's answer goes, as the web server deletes it
            std::string titre, nom;
            in >> titre >> nom;
            return std::string(tvl::ReponseQuestionnaireSupprimerNumero(tvl::ReponseQuestionnaireDe(InfoNommee(titre), EleveNomme(nom))) ? "ok"
                                                                                                                                   : "refus");
        }
        if (cmd == "reponses") {
            // "reponses title": "pupil:option-bits:web" for each answer, in record order
            std::string titre;
            in >> titre;
            const uint32_t info = InfoNommee(titre);
            std::string s;
            tvl::ParcourirNumeros(tvl::UniteReponsesQuestionnaire().Table(), [&] {
                const tvl::ReponseQuestionnaire& r = tvl::ReponseQuestionnaireCourante();
                if (r.InfoDiverse != info) return false;
                const auto e = tvl::LireEnregistrement<tvl::Eleve>(r.Eleve);
                s += (e ? e->Nom.Texte() : std::string("?")) + ":" + std::to_string(r.ReponseEnumere[0]) + ":" +
                     std::to_string(r.ReponseSurInternet) + " ";
                return false;
            });
            return s.empty() ? std::string("aucune") : s;
        }
        // "traces": the trace lines of the answers left out so far
        if (cmd == "traces") return essai::TracesStation(traces);
        return std::nullopt;
    });
    return 0;
}
