// The yardstick of bench_agent_stream: an agent answer read as a
// browser-based client reads it, in plain JavaScript under Node. The bytes
// are decoded with a streaming TextDecoder, split into lines, and each
// "data:" line is parsed with JSON.parse.
//
//   node bench/agent_stream_reader.js <recording> <chunk bytes> <plain|handler> [seconds]
//
// "plain" counts the events; "handler" applies them to a message as the
// C++ handler does (text appended, metadata lists grown, a hook called with
// the whole text). Prints one line: events=<n> seconds_per_pass=<median>.

'use strict';

const fs = require('fs');

const [file, chunkArg, mode = 'plain', secondsArg = '2'] = process.argv.slice(2);
const bytes = fs.readFileSync(file);
const chunk = Number(chunkArg);
const budget = Number(secondsArg) * 1000;

function makeHandler() {
    const messages = [{id: 'answer', text: '', status: 'thinking', metadata: null, citations: []}];
    let texts = 0;
    const find = (id) => {
        for (let i = messages.length - 1; i >= 0; --i) {
            if (messages[i].id === id)
                return messages[i];
        }
        return null;
    };
    const withList = (message, key, item) => {
        const metadata = Object.assign({}, message.metadata);
        metadata[key] = (Array.isArray(metadata[key]) ? metadata[key] : []).concat([item]);
        message.metadata = metadata;
    };
    const onText = (id, text) => { texts += text.length > 0 ? 1 : 0; };
    return {
        handle(event, id) {
            const message = find(id);
            if (!message || message.status === 'error')
                return;
            const content = event.content;
            switch (event.type) {
            case 'text':
                if (typeof content !== 'string' || content === '')
                    return;
                message.text += content;
                if (message.status !== 'streaming')
                    message.status = 'streaming';
                onText(id, message.text);
                break;
            case 'status':
                message.status = typeof content === 'string' ? content : message.status;
                break;
            case 'reasoning':
                withList(message, 'reasoning', typeof content === 'string' ? content : JSON.stringify(content));
                break;
            case 'tool_calls': {
                if (!content || typeof content !== 'object')
                    return;
                const metadata = Object.assign({}, message.metadata);
                const calls = Array.isArray(metadata.toolCalls) ? metadata.toolCalls.slice() : [];
                const at = calls.findIndex((call) => call.id === content.id);
                if (at >= 0)
                    calls[at] = Object.assign({}, calls[at], content, {updatedAt: new Date().toISOString()});
                else
                    calls.push(Object.assign({}, content, {createdAt: new Date().toISOString()}));
                metadata.toolCalls = calls;
                message.metadata = metadata;
                message.status = 'searching';
                break;
            }
            case 'citation_results':
                if (content && Array.isArray(content.sources))
                    message.citations = content.sources.slice();
                break;
            case 'code_execution': {
                if (!content || typeof content !== 'object' || !content.id)
                    return;
                const metadata = Object.assign({}, message.metadata);
                const runs = Array.isArray(metadata.codeExecutions) ? metadata.codeExecutions.slice() : [];
                const at = runs.findIndex((run) => run.id === content.id);
                if (at >= 0)
                    runs[at] = Object.assign({}, runs[at], {code: runs[at].code + (content.code || '')});
                else
                    runs.push({id: content.id, status: content.status || 'generating', code: content.code || '',
                               language: content.language || 'python', sandboxStatus: 'idle'});
                metadata.codeExecutions = runs;
                message.metadata = metadata;
                break;
            }
            default:
                break;
            }
        },
        get texts() { return texts; },
    };
}

// One pass over the recording, `chunk` bytes per read; the events read.
function readOnce(withHandler) {
    const decoder = new TextDecoder('utf-8', {fatal: true});
    const handler = withHandler ? makeHandler() : null;
    let partial = '';
    let events = 0;
    let done = false;
    const readLine = (line) => {
        const trimmed = line.trim();
        if (!trimmed.startsWith('data:'))
            return;
        const payload = trimmed.slice(5).trim();
        if (payload === '[DONE]') {
            ++events;
            done = true;
            return;
        }
        let event;
        try {
            event = JSON.parse(payload);
        } catch (error) {
            return;
        }
        if (!event || typeof event !== 'object')
            return;
        ++events;
        if (handler)
            handler.handle(event, 'answer');
    };
    for (let at = 0; at < bytes.length && !done; at += chunk) {
        const text = partial + decoder.decode(bytes.subarray(at, at + chunk), {stream: true});
        const lines = text.split('\n');
        partial = lines.pop();
        for (let i = 0; i < lines.length && !done; ++i)
            readLine(lines[i]);
    }
    if (!done && partial !== '')
        readLine(partial);
    return events;
}

const withHandler = mode === 'handler';
// Warm up, then measure passes until the time budget is spent.
for (let i = 0; i < 3; ++i)
    readOnce(withHandler);
const passes = [];
let events = 0;
const started = Date.now();
while (Date.now() - started < budget || passes.length < 5) {
    const from = process.hrtime.bigint();
    events = readOnce(withHandler);
    passes.push(Number(process.hrtime.bigint() - from) / 1e9);
}
passes.sort((a, b) => a - b);
console.log(`events=${events} seconds_per_pass=${passes[Math.floor(passes.length / 2)]}`);
