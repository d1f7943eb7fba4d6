#pragma once
// Doubly linked lists of the list controls' columns, positions from 1. The list owns its nodes, never
// their payloads.

namespace tvl {

struct NoeudListe {
    void* donnee = nullptr;
    NoeudListe* suivant = nullptr;
    NoeudListe* precedent = nullptr;
};

struct ListeChainee {
    NoeudListe* premier = nullptr;
    NoeudListe* dernier = nullptr;
};

ListeChainee* ListeCreer();
void ListeLiberer(ListeChainee*& liste);
NoeudListe* NoeudCreer();
void NoeudLiberer(NoeudListe* noeud, ListeChainee* liste);
bool ListeContient(const NoeudListe* noeud, const ListeChainee* liste);
bool ListeRetirer(NoeudListe* noeud, ListeChainee* liste);
void ListeInserer(NoeudListe* noeud, int position, ListeChainee* liste);
NoeudListe* ListeExtraire(int position, ListeChainee* liste);
int ListePosition(const NoeudListe* noeud, const ListeChainee* liste);
NoeudListe* ListeNoeud(int position, const ListeChainee* liste);
int ListeCompter(const ListeChainee* liste);

} // namespace tvl
