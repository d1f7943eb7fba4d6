#pragma once
// The punishments as texts (kinds, requester and supervisor, dates and hours, and the paragraphs of
// a pupil's letter), and the test of a punishment against a list's criteria.
#include <cstdint>
#include <string>

#include "foundation/LongSet.h"

namespace tvl {

// The kind (modulo 128) in the detailed or short form; another kind leaves the text.
void PunitionDonnerLibelleGenre(uint8_t genre, bool detaille, std::string& texte);
// Of the current punishment.
void PunitionDonnerLibelleNature(std::string& texte);
void PunitionTexteDemandeur(std::string& texte);
void PunitionTexteSurveillant(std::string& texte);
void PunitionCommentaireSurUneLigne(std::string& texte);
void PunitionCommentaireDemandeSurUneLigne(std::string& texte);

// Of a punishment by record number (cursor kept); a missing record gives the empty text.
void PunitionDonnerCiviliteDemandeur(uint32_t punition, std::string& texte);
void PunitionDonnerNomDemandeur(uint32_t punition, std::string& texte);
void PunitionDonnerFonctionDemandeur(uint32_t punition, std::string& texte);
void PunitionDonnerCiviliteSurveillant(uint32_t punition, std::string& texte);
void PunitionDonnerNomSurveillant(uint32_t punition, std::string& texte);
void PunitionDonnerFonctionSurveillant(uint32_t punition, std::string& texte);
void PunitionDonnerDateDemande(uint32_t punition, std::string& texte);    // ten spaces for none
void PunitionDonnerDateExecution(uint32_t punition, std::string& texte);  // empty for none
void PunitionDonnerHeureExecution(uint32_t punition, std::string& texte); // ten spaces for none
void PunitionDonnerDateReport(uint32_t punition, std::string& texte);     // nine spaces for none
void PunitionDonnerDureeTexte(uint32_t punition, std::string& texte);
void PunitionDonnerDureeExclusion(uint32_t punition, std::string& texte);
void PunitionDonnerHeureExclusion(uint32_t punition, std::string& texte);
void PunitionDonnerMatiereExclusion(uint32_t punition, std::string& texte);
void PunitionDonnerLieu(uint32_t punition, std::string& texte);
void PunitionDonnerCommentaireDemande(uint32_t punition, std::string& texte);
void PunitionDonnerCommentaire(uint32_t punition, std::string& texte);
void PunitionDonnerCirconstance(uint32_t punition, std::string& texte);
void PunitionDonnerLibelleObjet(uint32_t punition, std::string& texte);

// Of a set of punishments (cursor kept): counts, and one paragraph per kind, each line ended by
// LF CR.
uint32_t PunitionsCompterExclusions(const LongSet& punitions);
uint32_t PunitionsCompterRetenues(const LongSet& punitions);
void PunitionsDureeTotaleRetenues(const LongSet& punitions, std::string& texte);
void PunitionsTexteRetenues(const LongSet& punitions, std::string& texte);
void PunitionsTexteTIG(const LongSet& punitions, std::string& texte);
void PunitionsTexteExclusions(const LongSet& punitions, std::string& texte);
void PunitionsTexteDevoirs(const LongSet& punitions, std::string& texte);
void PunitionsTexteAutres(const LongSet& punitions, std::string& texte);

// The criteria of a punishment list: the request its screen holds and hands to each call. The
// requesters are three sorted sets by key: "aucun" (holds 0 when punishments without requester
// pass), "professeur", "personnel".
struct CriteresPunition {
    double DemandeDe = 0, DemandeA = 0, ExecuteDe = 0, ExecuteA = 0;
    bool ParDateDemande = false;
    uint8_t FiltreEtat = 0; // 0 all, 1 to schedule, 2 scheduled, 3 done, 5 executed on JourExecution
    LongSet Classes{}, Objets{}, Natures{};
    bool AvecDemandeurs = false;
    LongSet Aucun{}, Professeurs{}, Personnels{};
    double JourExecution = 0;
};
void CriteresPunitionInitialiser(CriteresPunition& c, bool parDateDemande);
void CriteresPunitionRafraichirDemandeurs(CriteresPunition& c);
void CriteresPunitionLiberer(CriteresPunition& c);
// The current punishment passes.
bool PunitionRepondAuxCriteres(const CriteresPunition& c);

} // namespace tvl
