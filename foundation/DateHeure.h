#pragma once
// Dates, heures et nombres mis en texte et relus par nos propres routines, jamais par la locale du
// processus. Une date est un double : jours depuis le 30/12/1899, l'heure en fraction.
// Motifs : d dd ddd dddd, m mm mmm mmmm, yy yyyy, h hh, n nn, s ss, z zzz, "/" séparateur de
// date, ":" séparateur d'heure, texte entre guillemets ou apostrophes recopié tel quel.
#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/ChaineUnicode.h"  // EConvertError

namespace tvl {

using TDateTime = double;

// Réglages régionaux de l'utilisateur : ceux d'un poste français, identiques sur toute machine.
struct ReglagesRegionaux {
    char SeparateurDecimal;
    char SeparateurMilliers;
    char SeparateurDate;
    char SeparateurHeure;
    const char* FormatDateCourt;
    const char* NomsLongsJours[7];   // dimanche d'abord, textes en 1252
    const char* NomsCourtsJours[7];
    const char* NomsLongsMois[12];
    const char* NomsCourtsMois[12];
};
const ReglagesRegionaux& Reglages();

bool EstBissextile(int32_t annee);
int32_t JoursDuMois(int32_t annee, int32_t mois);
// false quand la date n'existe pas (année hors 1..9999, mois ou jour hors bornes).
bool EssayerEncoderDate(int32_t annee, int32_t mois, int32_t jour, TDateTime& date);
// Lève EConvertError pour une date qui n'existe pas.
TDateTime EncoderDate(int32_t annee, int32_t mois, int32_t jour);
TDateTime EncoderHeure(int32_t heure, int32_t minute, int32_t seconde, int32_t milli);
void DecoderDate(TDateTime date, int32_t& annee, int32_t& mois, int32_t& jour);
void DecoderHeure(TDateTime date, int32_t& heure, int32_t& minute, int32_t& seconde, int32_t& milli);
// 1 dimanche, 2 lundi … 7 samedi.
int32_t JourDeLaSemaine(TDateTime date);
// Numéro de jour entier (partie entière vers −∞ : l'heure ne déplace pas le jour).
int32_t NumeroJour(TDateTime date);
TDateTime Maintenant();

std::string FormaterDateHeure(std::string_view motif, TDateTime date);
// Date au format de date court de l'utilisateur (jj/mm/aaaa).
std::string DateEnTexteCourt(TDateTime date);
// Relit une date au format court : jour, mois et année facultative séparés par "/" ; une année
// de deux chiffres est prise dans le siècle le plus proche de l'année en cours. Lève
// EConvertError sur un texte qui n'est pas une date.
TDateTime TexteCourtEnDate(std::string_view texte);

// Entier décimal signé, blancs autour tolérés ; lève EConvertError sinon.
int32_t TexteEnEntier(std::string_view texte);
bool EssayerTexteEnEntier(std::string_view texte, int32_t& valeur);
// Réel écrit avec « . » ; blancs autour tolérés.
bool EssayerTexteEnReel(std::string_view texte, double& valeur);
// Réel au format général (15 chiffres significatifs) avec « . » comme séparateur décimal.
std::string ReelEnTexte(double valeur);

} // namespace tvl
