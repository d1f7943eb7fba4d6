#pragma once
// What the agenda screen reads and writes of the events, as values: the events in start-date order,
// the lines a month grid of five lines a day gives them, and the change of one event checked again
// inside the update bracket, once the other stations' changes are in.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tvl {

constexpr int kLignesParJourAgenda = 5;

// An event as the agenda shows it.
struct LigneEvenementAgenda {
    uint32_t Numero = 0;
    uint32_t Ident = 0;
    std::string Titre;
    double DateDebut = 0, DateFin = 0;
    double HeureDebut = 0, HeureFin = 0;
    bool SansHoraire = false;
    uint32_t Couleur = 0;
    std::string Commentaire;
    bool Publie = false;
};

// Every event by start date, ties by record number; the cursor is kept.
std::vector<LigneEvenementAgenda> EvenementsAgendaParDateDebut();
std::optional<LigneEvenementAgenda> LireEvenementAgenda(uint32_t numero);
// The classes, groups and teachers the event is linked to; zeros for a record that is gone.
struct PublicEvenementAgenda {
    uint32_t Classes = 0, Groupes = 0, Professeurs = 0;
};
PublicEvenementAgenda PublicDeEvenementAgenda(uint32_t numero);

// The span of one event for the line allocation.
struct PlageEvenementAgenda {
    uint32_t Numero = 0;
    double Debut = 0, Fin = 0;
};
// The line of each event, in the order given (the start-date order): the first line free on every
// day it spans, 0 when none is, or when it ends before it starts.
std::vector<int> LignesEvenementsAgenda(const std::vector<PlageEvenementAgenda>& plages, int lignesParJour);

// Whether an event (numero 0 for a new one) may take that span among the others: it must get a line,
// and no other event that had one may lose it. Otherwise the first blocking day of the span: the first
// day the others fill (Pleine), else the first day from which no line is free on every day so far,
// else the first day it shares with an event it would push off the grid.
struct PlacementEvenementAgenda {
    bool Possible = true;
    double JourBloquant = 0;
    bool Pleine = false;
};
PlacementEvenementAgenda PlacerEvenementAgenda(const std::vector<PlageEvenementAgenda>& plages, uint32_t numero, double debut,
                                               double fin, int lignesParJour);

// The values of the entry dialog.
struct SaisieEvenementAgenda {
    std::string Titre;
    double DateDebut = 0, DateFin = 0;
    double HeureDebut = 0, HeureFin = 0;
    bool SansHoraire = false;
    uint32_t Couleur = 0;
    std::string Commentaire;
    bool Publie = true;
};

enum class EcritureEvenementAgenda : uint8_t {
    Faite,
    Refusee,    // no line for it (Placement says where)
    Disparu,    // deleted on another station meanwhile
    Impossible  // the change was not written (no base, a consultation, a write refused)
};
struct ResultatEvenementAgenda {
    EcritureEvenementAgenda Etat = EcritureEvenementAgenda::Impossible;
    PlacementEvenementAgenda Placement;
    uint32_t Numero = 0;  // the event written (the new record for a creation)
};
// In one bracket: the event found again by its number and ident (0 and 0 for a creation), its
// placement checked against the events as they stand now, then its fields changed (each left alone
// when equal) or the event created, and the audience chosen written as its links. When it is not
// written the audience chosen is dropped.
ResultatEvenementAgenda EnregistrerEvenementAgenda(uint32_t numero, uint32_t ident, const SaisieEvenementAgenda& s);
// The event and its links deleted; false when it was already gone.
bool SupprimerEvenementAgenda(uint32_t numero, uint32_t ident);

} // namespace tvl
