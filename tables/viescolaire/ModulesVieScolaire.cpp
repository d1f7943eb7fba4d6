#include "tables/viescolaire/ModulesVieScolaire.h"

#include <utility>
#include <vector>

#include "recordstore/NetQa.h"
#include "tables/DialoguesPourDonnees.h"
#include "tables/EtatBase.h"
#include "tables/viescolaire/ConversionEvenements.h"
#include "tables/viescolaire/ExclusionsCours.h"
#include "tables/viescolaire/FiltresVieScolaire.h"
#include "tables/temps/LibellesHeures.h"
#include "tables/viescolaire/ReglesAbsences.h"
#include "tables/viescolaire/TextesPunitions.h"
#include "tables/viescolaire/TvlAbsence.h"
#include "tables/viescolaire/TvlAbsenceFormatGEP.h"
#include "tables/viescolaire/TvlAbsenceInternat.h"
#include "tables/viescolaire/TvlAbsenceProfesseur.h"
#include "tables/viescolaire/TvlAbsenceRepas.h"
#include "tables/temps/DifferencesImportAbsences.h"
#include "tables/viescolaire/TvlActeursDossier.h"
#include "tables/viescolaire/TvlActionDeSuivi.h"
#include "tables/viescolaire/TvlCategorieSuivi.h"
#include "tables/viescolaire/TvlCommunication.h"
#include "tables/viescolaire/TvlDispense.h"
#include "tables/viescolaire/TvlDossier.h"
#include "tables/viescolaire/TvlElementDossier.h"
#include "tables/viescolaire/TvlEvenementEleve.h"
#include "tables/viescolaire/TvlExclusion.h"
#include "tables/viescolaire/TvlLieuDossier.h"
#include "tables/viescolaire/TvlMotifAbsence.h"
#include "tables/viescolaire/TvlMotifRetard.h"
#include "tables/viescolaire/TvlNaturePunition.h"
#include "tables/viescolaire/TvlNatureSanction.h"
#include "tables/viescolaire/TvlObjetDossier.h"
#include "tables/viescolaire/TvlOrdresAbsenceInternat.h"
#include "tables/viescolaire/TvlOrdresPassageInfirmerie.h"
#include "tables/viescolaire/TvlOrdresPunition.h"
#include "tables/viescolaire/TvlOrdresSanction.h"
#include "tables/viescolaire/TvlPassageInfirmerie.h"
#include "tables/viescolaire/TvlPunition.h"
#include "tables/viescolaire/TvlRetard.h"
#include "tables/viescolaire/TvlSMSType.h"
#include "tables/viescolaire/TvlSanction.h"
#include "tables/viescolaire/TvlSequences.h"
#include "tables/viescolaire/TvlSequencesNonComprises.h"
#include "tables/viescolaire/TvlSuivis.h"
#include "tables/viescolaire/TvlTypeEvenement.h"

namespace tvl {

namespace {
std::vector<std::pair<std::string, std::function<void()>>>& AbonnesBaseVieScolaire() {
    static std::vector<std::pair<std::string, std::function<void()>>> abonnes;
    return abonnes;
}

void AnnoncerBaseVieScolaire() {
    for (const auto& [nom, action] : AbonnesBaseVieScolaire()) action();
}

constexpr Module kModulesVieScolaire[] = {
    {"ActeursDossier", InitialiserActeursDossier, FinaliserActeursDossier},
    {"SMSTypes", InitialiserSMSTypes, FinaliserSMSTypes},
    {"MotifsAbsence", InitialiserMotifsAbsence, FinaliserMotifsAbsence},
    {"MotifsRetard", InitialiserMotifsRetard, FinaliserMotifsRetard},
    {"ObjetsDossier", InitialiserObjetsDossier, FinaliserObjetsDossier},
    {"ActionsDeSuivi", InitialiserActionsDeSuivi, FinaliserActionsDeSuivi},
    {"CategoriesSuivi", InitialiserCategoriesSuivi, FinaliserCategoriesSuivi},
    {"Dossiers", InitialiserDossiers, FinaliserDossiers},
    {"ElementsDossier", InitialiserElementsDossier, FinaliserElementsDossier},
    {"AbsencesProfesseurs", InitialiserAbsencesProfesseurs, FinaliserAbsencesProfesseurs},
    {"LibellesHeures", InitialiserLibellesHeures, FinaliserLibellesHeures},
    {"VieScolaire", InitialiserVieScolaire, FinaliserVieScolaire},
    {"Sequences", InitialiserSequences, FinaliserSequences},
    {"SequencesNonComprises", InitialiserSequencesNonComprises, FinaliserSequencesNonComprises},
    {"AbsencesRepas", InitialiserAbsencesRepas, FinaliserAbsencesRepas},
    {"Absences", InitialiserAbsences, FinaliserAbsences},
    {"Retards", InitialiserRetards, FinaliserRetards},
    {"AbsencesInternat", InitialiserAbsencesInternat, FinaliserAbsencesInternat},
    {"OrdresAbsenceInternat", InitialiserOrdresAbsenceInternat, FinaliserOrdresAbsenceInternat},
    {"PassagesInfirmerie", InitialiserPassagesInfirmerie, FinaliserPassagesInfirmerie},
    {"OrdresPassageInfirmerie", InitialiserOrdresPassageInfirmerie, FinaliserOrdresPassageInfirmerie},
    {"AbsencesFormatGEP", InitialiserAbsencesFormatGEP, FinaliserAbsencesFormatGEP},
    {"Suivis", InitialiserSuivis, FinaliserSuivis},
    {"Dispenses", InitialiserDispenses, FinaliserDispenses},
    {"NaturesPunition", InitialiserNaturesPunition, FinaliserNaturesPunition},
    {"LieuxDossier", InitialiserLieuxDossier, FinaliserLieuxDossier},
    {"Punitions", InitialiserPunitions, FinaliserPunitions},
    {"ExclusionsCours", InitialiserExclusionsCours, FinaliserExclusionsCours},
    {"OrdresPunition", InitialiserOrdresPunition, FinaliserOrdresPunition},
    {"NaturesSanction", InitialiserNaturesSanction, FinaliserNaturesSanction},
    {"Sanctions", InitialiserSanctions, FinaliserSanctions},
    {"OrdresSanction", InitialiserOrdresSanction, FinaliserOrdresSanction},
    {"Communications", InitialiserCommunications, FinaliserCommunications},
    {"TypesEvenement", InitialiserTypesEvenement, FinaliserTypesEvenement},
    {"EvenementsEleve", InitialiserEvenementsEleve, FinaliserEvenementsEleve},
    {"Exclusions", InitialiserExclusions, FinaliserExclusions},
};

// The folder's steps around the reading of a base.
constexpr PasseChargement kPassesVieScolaire[] = {
    {MomentChargement::Apres, EtapeChargement::Sequences, [](const ContexteChargement&) {
         ViderSequencesAnciennes();
     }},
    {MomentChargement::Apres, EtapeChargement::VieScolaire, [](const ContexteChargement&) {
         // what another base's absences differed in mattered to its reading only
         EffacerDifferencesImportAbsences();
         // Old bases kept follow-ups of facts that are gone.
         SuivisConvertirApresImport();
         // The pupil files of old bases: web flags, extraction, punishments filed several times.
         DossiersTraiterApresChargement();
         // The offer of the old punishments (a recovery from another base does not come here).
         PunitionsTraiterApresChargement(false);
         // The sanctions: old ones offered for depersonalisation, the ends of old files cut to their
         // day; then the screens that keep criteria are told of this base.
         SanctionsTraiterApresChargement(false);
         AnnoncerBaseVieScolaire();
         // The absences of the administrative software's format become the program's own, then the
         // absences are closed at the year's end and their overlaps cleaned.
         AbsencesFormatGEPApresChargement();
         AbsencesApresChargement();
     }},
    {MomentChargement::Apres, EtapeChargement::EvenementsAnciens, [](const ContexteChargement&) {
         EvenementsAnciensConvertir();
     }},
    {MomentChargement::Verification, EtapeChargement::AbsencesRepasVerifier, [](const ContexteChargement&) {
         AbsencesRepasCompleterSuivisApresChargement(ModeTransfert);
     }},
    {MomentChargement::Ouverture, EtapeChargement::VieScolaireOuverte, [](const ContexteChargement&) {
         // rebuilt from 08:00 only when the header brought none: the times set on the grid stay
         if (!LibellesHeuresLus()) CreerLibellesHeures();
         // the screens' school-life request starts again on this base's current week
         DialoguesDonnees.ReinitialiserVieScolaire();
         // an opening by its table files does not pass through the reading above
         AnnoncerBaseVieScolaire();
     }},
};
} // namespace

void AbonnerBaseVieScolaire(const std::string& abonne, std::function<void()> action) {
    DesabonnerBaseVieScolaire(abonne);
    AbonnesBaseVieScolaire().emplace_back(abonne, std::move(action));
}

void DesabonnerBaseVieScolaire(const std::string& abonne) {
    std::erase_if(AbonnesBaseVieScolaire(), [&](const auto& a) { return a.first == abonne; });
}

ListeModules ModulesVieScolaire() { return kModulesVieScolaire; }

ListePasses PassesVieScolaire() { return kPassesVieScolaire; }

} // namespace tvl
