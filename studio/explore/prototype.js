// The prototype's behaviour: the screen shown and its address, the remote's zones and computer keys,
// the events in time, the state map and the language. Everything it knows is the JSON of the page.
'use strict';

const data = JSON.parse(document.getElementById('prototype-data').textContent);
const screen = document.getElementById('screen');
const events = document.getElementById('events');
const said = document.getElementById('said');
let language = data.languages[0];
let current = data.start;

// The screen an address names; the start for an address that names none.
function named(hash) {
  const name = decodeURIComponent(hash.replace(/^#/, ''));
  return data.screens.includes(name) ? name : data.start;
}

function eventButton(input, label) {
  const button = document.createElement('button');
  button.type = 'button';
  button.className = 'event';
  button.dataset.input = input;
  button.textContent = label;
  button.addEventListener('click', () => press(input, label));
  return button;
}

function show(name) {
  current = name;
  screen.src = language.pictures[name] || data.languages[0].pictures[name];
  screen.alt = name;
  screen.dataset.screen = name;
  if (decodeURIComponent(location.hash.slice(1)) !== name)
    history.replaceState(null, '', '#' + encodeURIComponent(name));
  for (const node of document.querySelectorAll('.state-map .node'))
    node.classList.toggle('current', node.dataset.screen === name);
  const here = data.events[name] || {};
  events.replaceChildren(...Object.keys(here).map(input => eventButton(input, here[input])));
}

// A key or an event: where the explored device goes from the screen shown, if anywhere.
function press(input, label) {
  const to = (data.moves[current] || {})[input];
  said.textContent = to && to !== current ? `${label}: ${current} → ${to}` : `${label}: nothing happens on ${current}`;
  if (to)
    show(to);
}

for (const zone of document.querySelectorAll('.zone'))
  zone.addEventListener('click', () => press(zone.dataset.key, zone.dataset.key));

document.addEventListener('keydown', event => {
  if (event.ctrlKey || event.altKey || event.metaKey)
    return;
  const pressed = event.key.length === 1 ? event.key.toUpperCase() : event.key;
  const key = data.keys.find(k => k.keys.includes(pressed));
  if (!key)
    return;
  event.preventDefault();   // Enter on a focused button would click it too
  press(key.name, key.name);
});

for (const node of document.querySelectorAll('.state-map .node'))
  node.addEventListener('click', () => show(node.dataset.screen));

for (const button of document.querySelectorAll('#languages .language')) {
  button.addEventListener('click', () => {
    language = data.languages.find(l => l.locale === button.dataset.locale);
    for (const other of document.querySelectorAll('#languages .language'))
      other.setAttribute('aria-pressed', String(other === button));
    show(current);
  });
  button.setAttribute('aria-pressed', String(button.dataset.locale === language.locale));
}

window.addEventListener('hashchange', () => show(named(location.hash)));
show(named(location.hash));
