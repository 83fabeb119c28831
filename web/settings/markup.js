// The settings view's fixed frame, built once into #setView.
import { PARTS } from './labels.js';

const parts = PARTS.map(([key, text]) =>
  `<label class="setPart"><input type="checkbox" name="setPart" value="${key}" checked> ${text}</label>`).join('');

export const FRAME = `
<div class="card setIntro">
  <div class="cardHead"><h3>Settings backup</h3></div>
  <p class="note">Move your whole Star Citizen setup from one PC to another: bindings and saved layouts, graphics, audio, FOV and other game options, character presets, menu settings and USER.cfg. Give each PC a name, back up on PC A, then restore on PC B.</p>
  <div class="setBoxes">
    <div class="panel setBox">
      <div class="ptitle">This PC</div>
      <div id="setPcName" class="setPcName">…</div>
      <div id="setComputer" class="setSmall"></div>
      <div class="setRow">
        <input id="setNameIn" type="text" maxlength="40" placeholder="Name this PC, for example Intel rig" autocomplete="off">
        <button type="button" id="setNameSave">Save name</button>
      </div>
    </div>
    <div class="panel setBox">
      <div class="ptitle">Shared backup folder <span class="setMute">(optional, recommended)</span></div>
      <div id="setShareState" class="setShareState"></div>
      <div class="setRow">
        <input id="setShareIn" type="text" placeholder="Paste a Dropbox or OneDrive folder path" data-words-placeholder="shareExample" autocomplete="off">
        <button type="button" id="setShareUse">Use this folder</button>
        <button type="button" id="setShareOpen" hidden>Open</button>
      </div>
      <div class="setSmall" data-words="shareNote">Set the same Dropbox or OneDrive folder on every PC. A backup made on one PC then shows up on the others by itself. Leave empty to keep backups only on this PC.</div>
    </div>
  </div>
  <div id="setRunning" class="setNotice warn" hidden>Star Citizen is running. Close it first: the game writes its settings when it exits, so a backup made now misses your latest changes and a restore would be undone.</div>
  <div id="setAlone" class="setNotice" hidden>Backing up and restoring settings needs the Windows app (Korvane.exe).</div>
</div>

<div class="setSides">
  <div class="card setSide">
    <div class="setLetter">A</div>
    <h3>Back up this PC</h3>
    <p class="setSub">Do this on the PC you are moving <b>from</b>.</p>
    <label class="setCap" for="setAInstall">Star Citizen install on this PC</label>
    <select id="setAInstall"></select>
    <p id="setANone" class="setEmpty" hidden>No Star Citizen install found on this PC yet. Add its folder on the Star Citizen bindings tab, or start the game once so it makes its user folder.</p>
    <button type="button" id="setBackup" class="primary setBig">Back up this PC</button>
    <div id="setDest" class="setSmall"></div>
    <div id="setAMsg" class="setMsg" role="status" hidden></div>
    <div id="setLatest" class="setSmall setLatest"></div>
  </div>
  <div class="card setSide">
    <div class="setLetter">B</div>
    <h3>Restore onto this PC</h3>
    <p class="setSub">Do this on the PC you are moving <b>to</b>. Start the game there once and exit it first.</p>
    <label class="setCap" for="setBList">1. Which backup?</label>
    <select id="setBList"></select>
    <p id="setBNone" class="setEmpty" hidden>No backups to restore yet. Back up PC A first. If you are not using a shared folder, copy the backup zip to this PC and click "Add a backup file" below.</p>
    <label class="setCap" for="setBInstall">2. Into which install on this PC?</label>
    <select id="setBInstall"></select>
    <div class="setCap">3. What to restore</div>
    <div id="setParts" class="setParts">${parts}</div>
    <button type="button" id="setReview" class="primary setBig">Review restore</button>
    <div id="setReviewBox" class="setReviewBox" hidden></div>
    <div id="setBMsg" class="setMsg" role="status" hidden></div>
  </div>
</div>

<div class="card">
  <div class="cardHead"><h3>All settings backups</h3></div>
  <div id="setTableWrap" class="setTableWrap" hidden>
    <table class="setTable">
      <thead><tr><th>Made on</th><th>When</th><th>Install</th><th>Holds</th><th>Stored</th><th></th></tr></thead>
      <tbody id="setRows"></tbody>
    </table>
  </div>
  <p id="setTNone" class="setEmpty">No settings backups yet.</p>
  <div class="setRow">
    <button type="button" id="setImport">Add a backup file</button>
    <input type="file" id="setImportFile" accept=".zip" hidden>
    <button type="button" id="setOpenLocal">Open this PC's backups folder</button>
  </div>
  <div id="setTMsg" class="setMsg" role="status" hidden></div>
  <div class="setAdvice">
    <p><b>Stick and throttle swapped on the new PC?</b> <span data-words="deviceOrder">Windows numbers controllers in the order it finds them</span>, so the new PC can see the X56 throttle as joystick 1 and the stick as joystick 2. If the binds work but are on the wrong device, press ~ in game and run <code>pp_resortdevices joystick 1 2</code>. To see the order in which the game found the devices, run <code>i_DumpDeviceInformation</code>.</p>
    <p><b>Different monitor?</b> Screen resolution and window mode come from the backed up PC. If the new screen is different, set them again in Options, Graphics.</p>
    <p><b>Undo:</b> every restore first saves what was on this PC as a "before restore" backup, listed above under this PC's name.</p>
  </div>
</div>`;
