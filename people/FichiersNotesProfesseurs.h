#pragma once
// Les fichiers de notes des professeurs : une copie de la base par professeur, écrite dans un
// dossier choisi par l'écrivain de la base en mode fichier professeur, numérotée d'une génération à
// l'autre, refusée tant qu'un verrou ".sem" la dit en cours d'utilisation, et dont l'en-tête porte
// le drapeau « modifié par le professeur ». Le nom d'un professeur ne place jamais un fichier hors
// du dossier choisi.
#include <cstdint>
#include <functional>
#include <istream>
#include <string>

#include "foundation/LongSet.h"

namespace tvl {

// Le drapeau d'erreur et le drapeau d'interruption partagés avec l'écriture de la base et la fiche
// de progression ; le régénération-après-import posé par l'import des fichiers.
extern bool ErreurFichiersProfesseurs;
extern bool InterruptionFichiersProfesseurs;
extern bool RegenerationApresImport;
// Des fichiers de professeurs ont été générés : la base est à enregistrer.
extern bool FichiersProfesseursGeneres;
// Le dernier motif de verrou cherché (dossier, motif, ".dvr").
extern std::string DernierMotifVerrouProfesseur;

struct NomsFichierProfesseur {
    std::string Nom;   // sans extension
    std::string Motif; // le motif du verrou, sans extension
};
// Le nom du fichier et le motif du verrou pour une base de nom de professeur, un établissement et
// un numéro de génération.
NomsFichierProfesseur ConstruireNomsFichierProfesseur(const std::string& baseNom, const std::string& etablissement,
                                                       bool court, uint32_t numero);
// Les noms du professeur courant pour un numéro de génération.
NomsFichierProfesseur NomsFichierProfesseurCourant(uint32_t numero);
// Un verrou de ce motif ("?" : un caractère) existe dans le dossier.
bool VerrouProfesseurPresent(const std::string& dossier, const std::string& motif);

uint16_t LireDrapeauEnTeteFichierProfesseur(std::istream& flux);
uint16_t LireDrapeauFichierProfesseur(const std::string& dossier);
uint32_t NumeroGenerationFichierProfesseur(const std::string& chemin);

// Le dossier où écrire les fichiers, choisi dans la fenêtre des dossiers ; vide : abandon.
bool GenererFichierProfesseur(const std::string& dossier, std::string& nom);
void GenererFichiersProfesseurs(const LongSet& professeurs, bool modeProfesseur);
bool EnvoyerFichierProfesseurParEmail(const std::string& nomProfesseur, const std::string& chemin,
                                      const std::string& adresse);

void GenererFichierProfesseurConnecte();
void GenererFichiersProfesseursSelectionnes();
void GenererFichiersTousProfesseurs();
void GenererFichiersProfesseursSousFamille(uint32_t sousFamille);
void GenererFichiersProfesseursNonHistoriques();

void InitialiserFichiersNotesProfesseurs();
void FinaliserFichiersNotesProfesseurs();

} // namespace tvl
