#pragma once
// The facts of the follow-up row-table and list tests. ALICE: two absences on Monday 7 (A1 in the
// morning, collapsed, with a call on 8 and the parents' visit on 9; A2 in the afternoon, expanded, with
// an SMS) and a settled lateness on Tuesday 8 (R1, a letter). BRUNO: a missed meal on Wednesday 9 (M1,
// a call) and a settled absence on Thursday 10 (B1, the parents' visit). CLARA: a lateness on Friday 11
// (C1, a call).
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "SuivisNommesEssai.h"
#include "UtilisateursEssai.h"
#include "recordstore/Stockage.h"
#include "tables/EssaiCours.h"
#include "tables/UniteTable.h"
#include "tables/personnes/TvlAgent.h"
#include "tables/viescolaire/TvlAbsence.h"
#include "tables/viescolaire/TvlAbsenceRepas.h"
#include "tables/viescolaire/TvlActionDeSuivi.h"
#include "tables/viescolaire/TvlRetard.h"
#include "tables/viescolaire/TvlSMSType.h"
#include "tables/viescolaire/TvlSuivis.h"

namespace essai {

// An office user in a modification group who may not enter absences.
inline constexpr CompteEssai kSansAbsencesSuivis{"SAA", "SANS"};
inline GroupeEssai GroupeSansAbsencesSuivis() {
    return {kSansAbsencesSuivis, "SansAbsences", tvl::ngModification, SansDroits({tvl::Droit::SBSaisieAbsence})};
}

// The facts above, with the kinds of action, the staff member and the SMS template they use.
class FaitsSuivisEssai : protected SuivisNommesEssai {
protected:
    uint32_t appel = 0, visite = 0, sms = 0, courrier = 0, noel = 0, modeleSMS = 0;
    uint32_t a1 = 0, a2 = 0, r1 = 0, m1 = 0, b1 = 0, c1 = 0;

    // A sending by NOEL to "Mme MERE".
    void Action(uint8_t genre, uint32_t fait, const std::string& nom, uint32_t envoi, double dateEnvoi, uint32_t reception,
                double dateReception, uint32_t lettre = 0, uint32_t modele = 0) {
        tvl::Suivi s = ActionSuiviEssai(genre, fait, envoi, dateEnvoi, reception, dateReception);
        s.LettreType = lettre;
        s.SMSType = modele;
        if (envoi) {
            s.AgentEnvoi = noel;
            s.InterlocuteurEnvoi.Affecter("Mme MERE");
        }
        Ecrire(s, nom);
    }
    // Under ASSERT_NO_FATAL_FAILURE.
    void CreerFaitsSuivis(const EmploiDuTempsEssai& e) {
        using namespace tvl;
        using Q = Quinzaine;
        if (ActionDeSuiviSMS() == 0) ActionsDeSuiviCreerParDefaut();
        sms = ActionDeSuiviSMS();
        courrier = ActionDeSuiviCourrier();
        ASSERT_NE(sms, 0u);
        ASSERT_NE(courrier, 0u);
        ASSERT_TRUE(ActionDeSuiviCreer("Appel famille", "APF", 90));
        appel = Numero(UniteActionsDeSuivi());
        ASSERT_TRUE(ActionDeSuiviModifierEnvoi(1));
        ASSERT_TRUE(ActionDeSuiviCreer("Venue des parents", "VEN", 91));
        visite = Numero(UniteActionsDeSuivi());
        ASSERT_TRUE(CreerAgent("NOEL", "Marc"));
        noel = Numero(UniteAgents());
        ASSERT_TRUE(CreerSMSType("Absence du jour", 1, 0, "Votre enfant est absent"));
        modeleSMS = Numero(UniteSMSTypes());

        ASSERT_TRUE(AbsenceCreer(e.alice, 0, Q::Place(7, 0), Q::Place(7, 1), 0));
        a1 = Numero(UniteAbsences());
        Racine(kSuiviAbsence, a1, "A1");
        Action(kSuiviAbsence, a1, "A1 appel", appel, Q::Jour(8) + 0.4, 0, 0);
        Action(kSuiviAbsence, a1, "A1 visite", 0, 0, visite, Q::Jour(9) + 0.5);
        ASSERT_TRUE(AbsenceCreer(e.alice, 0, Q::Place(7, 2), Q::Place(7, 3), 0));
        a2 = Numero(UniteAbsences());
        Deployer(Racine(kSuiviAbsence, a2, "A2"));
        Action(kSuiviAbsence, a2, "A2 sms", sms, Q::Jour(7) + 0.8, 0, 0, 0, modeleSMS);
        ASSERT_TRUE(RetardCreer(e.alice, Q::Place(8, 0), 0, 0, "", 5));
        r1 = Numero(UniteRetards());
        ASSERT_TRUE(RetardModifierReglement(true));
        Racine(kSuiviRetard, r1, "R1");
        Action(kSuiviRetard, r1, "R1 lettre", courrier, Q::Jour(9) + 0.3, 0, 0, 7);

        ASSERT_TRUE(CreerAbsenceRepas(e.bruno, 1, Q::Jour(9)));
        m1 = Numero(UniteAbsencesRepas());
        Racine(kSuiviAbsenceRepas, m1, "M1");
        Action(kSuiviAbsenceRepas, m1, "M1 appel", appel, Q::Jour(10) + 0.4, 0, 0);
        ASSERT_TRUE(AbsenceCreer(e.bruno, 0, Q::Place(10, 0), Q::Place(10, 3), 0));
        b1 = Numero(UniteAbsences());
        ASSERT_TRUE(AbsenceModifierReglement(true));
        Racine(kSuiviAbsence, b1, "B1");
        Action(kSuiviAbsence, b1, "B1 visite", 0, 0, visite, Q::Jour(11) + 0.5);

        ASSERT_TRUE(RetardCreer(e.clara, Q::Place(11, 1), 0, 0, "", 10));
        c1 = Numero(UniteRetards());
        Racine(kSuiviRetard, c1, "C1");
        Action(kSuiviRetard, c1, "C1 appel", appel, Q::Jour(11) + 0.6, 0, 0);
    }
};

} // namespace essai
