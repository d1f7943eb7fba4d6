#pragma once
// Règles qui lient les dates du calendrier aux semaines de l'année scolaire : la semaine 1 commence
// le lundi de rentrée, une année scolaire compte 52 semaines.
#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/DateHeure.h"
#include "foundation/Trace.h"

namespace tvl {

class TMethodesCalendrier : public TCustomTracable {
    TVL_CLASSE(TMethodesCalendrier)
public:

    static int32_t JoursDansMois(int32_t annee, uint8_t mois);
    static int32_t NumeroSemaine(bool iso, TDateTime date, TDateTime debut);
    // −1 quand le texte n'est pas une date au format court.
    static TDateTime TexteEnDate(std::string_view texte);
    static TDateTime LundiDeLaSemaine(TDateTime date);
    static TDateTime DebutAnneeScolaire(TDateTime date);
    static std::string LibelleAnneeScolaire(TDateTime date);
    static std::string LibelleSemaine(int32_t semaine, bool iso, TDateTime debut);
    static std::string DateDeSemaine(int32_t n, TDateTime debut);
    static void SemainesDuMois(int32_t rang, int32_t& premiere, TDateTime debut, int32_t& derniere,
                               bool plafond);
    static void MoisDeSemaine(int32_t semaine, int32_t& premiere, TDateTime debut, int32_t& derniere,
                              uint8_t& mois, uint8_t& rang);

    // Numéro de semaine ISO 8601 d'une date dans son année civile.
    static int32_t SemaineISO(TDateTime date);
};

} // namespace tvl
