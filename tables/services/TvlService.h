#pragma once
// The teaching services: who teaches which subject to which class or group. A main service names a
// subject; its sub-services name sub-subjects of it and have it as parent. A main service is its
// own parent. (main, subject, class, group, teacher) is unique.
#include <cstdint>
#include <vector>

#include "tables/UniteTable.h"

namespace tvl {

struct Service {
    int32_t CleFichier;
    uint32_t Ident;
    uint8_t Principal;        // 1 main service, 0 sub-service
    uint8_t Genre;            // 0 ordinary teaching
    uint8_t Exclu;
    uint8_t AvecSousServices;
    uint32_t Pere;            // Ident of the parent service (its own for a main service)
    uint32_t Rattachement;    // Ident of the service it is attached to, 0 none
    uint32_t Matiere;         // record number of the subject (main) or of the sub-subject
    uint32_t Professeur;      // record numbers, 0 none
    uint32_t Classe;
    uint32_t Groupe;
    uint32_t RelationMatiereMef;
    uint32_t Regroupement;    // the super-subject
    uint8_t Facultatif;
    uint8_t Resultats;
    uint8_t Selection;
    uint8_t Bonus;
    uint8_t Extrait;          // run-time, never stored
    uint8_t VisibleDansReleve;
    uint8_t EstRegroupe;
    uint8_t AfficherSousServices;
    uint8_t AfficherMoyennesSousServices;
    uint8_t AfficherEnseignantResponsable;
    uint8_t AfficherEnseignantsSousServices;
    uint8_t AfficherEnseignantsSurMemeLigne;
    uint8_t AfficherSousMatiereEtEnseignant;
    uint8_t AfficherSousMatieres;
    uint8_t AfficherMoyenneMatiere;
    uint8_t AfficherMoyenneRegroupement;
    uint8_t SaisieAppreciationSousServices;
    uint8_t Personnalise;
    uint8_t Remplissage[2];
    uint32_t VolumeHoraire;   // hour-grid places per week
    int32_t OrdreDansReleve;
    int32_t Ordre;
    int32_t SousOrdre;
};
static_assert(sizeof(Service) == 80 && offsetof(Service, Pere) == 12 && offsetof(Service, Matiere) == 20 &&
              offsetof(Service, Facultatif) == 44 && offsetof(Service, EstRegroupe) == 50 &&
              offsetof(Service, Personnalise) == 61 && offsetof(Service, VolumeHoraire) == 64 &&
              offsetof(Service, SousOrdre) == 76);

constexpr uint32_t CM_CREER_SERVICE = 0x80310100;
constexpr uint32_t CM_CREER_SOUS_SERVICE = 0x80310101;
constexpr uint32_t CM_MODIFIER_SERVICE = 0x80310200;
constexpr uint32_t CM_SUPPRIMER_SERVICE = 0x80310300;

// The default presentation of the services, bytes 0 to 10 of the base's settings.
extern uint8_t ParamServiceParDefaut[11];
// Bytes 0, 1, 2, 4, 8 and 9 to 1, bytes 3, 7 and 10 to 0; 5 and 6 unchanged.
void ServicesParametresParDefaut();
// Those of a process with no base read (5 and 6 to 0): at start and when a base is closed, so that
// the next base, even a new one, does not take over the closed one's.
void InitialiserParametresServicesParDefaut();
// The default presentation copied into the service; the responsible teacher shown, not customised.
void ServiceInitialiserParDefaut(Service& r);

// A new record (ServicesInitialiserEnregistrement): a main service, results on, extracted.
TVL_DECLARER_UNITE(Service, Services, ServiceCourant)

// Inserts the service with a new Ident and its period links (the periods given, every period of
// its scheme when none); with `parDefaut`, the default presentation is applied first. Refused,
// with its reason, when a service of the same kind, subject, class, group and teacher exists. The
// new service is current.
bool ServicesCreer(const Service& r, const std::vector<uint32_t>* periodes, bool parDefaut);
// A sub-service of the main service (record number) for the sub-subject; its period links carry
// the coefficient (256 = 1.00). The new sub-service is current.
bool CreerSousService(uint32_t principal, uint32_t sousMatiere, uint16_t coefficient);
bool ServiceCreerSousService(uint32_t principal, uint32_t sousMatiere, uint16_t coefficient);
// Rewrites the current service; record number and Ident kept.
bool ServiceModifier(const Service& r);
bool ModifierService(const Service& r);
// Run-time flag, set without journal.
void ServiceMettreExtrait(bool extrait);

// The service of that key, made current.
bool ServicesTrouver(bool principal, uint32_t matiere, uint32_t classe, uint32_t groupe, uint32_t professeur);

using RappelServices = bool (*)(void* donnees);
// The sub-services of the current sub-subject, each made current, until the callback answers True;
// cursor kept.
bool SousMatiereParcourirServices(RappelServices rappel, void* donnees);

// Deletes the current service with its sub-services and their empty tests; refused while they hold results.
bool SupprimerServiceCourant();
bool SupprimerService();
// For the deletions of groups, classes, subjects and sub-subjects, inside their brackets: every
// service of the group; every service given with the class (whole-class and class-and-group), each
// main service with its sub-services; every main service of the subject with its sub-services;
// every sub-service of the sub-subject.
void SupprimerServicesDuGroupe(uint32_t groupe);
void SupprimerServicesDeLaClasse(uint32_t classe);
void SupprimerServicesDeLaMatiere(uint32_t matiere);
void SupprimerServicesDeLaSousMatiere(uint32_t sousMatiere);

// The services (record numbers, in the order met) that the other stations' change notices created,
// rewrote or deleted since the set was last emptied; a deleted one is noted before it goes.
const std::vector<uint32_t>& ServicesModifiesParAvis();
void ViderServicesModifiesParAvis();

// Written with the streams (ServicesFlux.cpp), which include this header. Takes over each service
// record read: the common insertion in a load, the merge in a transfer.
void InsererServiceLu(void* memoire, uint32_t identFichier);
// While a service record is decoded: one of its references names a record the base lacks.
extern bool ReferenceServiceManquante;

} // namespace tvl
